// Counts the round trips of an X client, for bench/x11_bench.sh (loaded with LD_PRELOAD): each time
// the client waits for a reply the server has not sent yet. Xlib and XCB both wait through
// xcb_wait_for_reply or xcb_wait_for_reply64, so a reply that is already in (a request sent with
// others before the first reply was awaited) costs none, though one still on its way counts (a
// large batch counts several); a checked request's check counts as one.
// The count is added to the file QV_ROUND_TRIPS names when the process ends.
#include <dlfcn.h>
#include <xcb/xcb.h>
#include <xcb/xcbext.h>  // the reply calls every generated request goes through

#include <cstdio>
#include <cstdlib>

namespace {

unsigned long trips = 0;

template <class F>
F Next(const char* name) {
    return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}

__attribute__((destructor)) void WriteCount() {
    const char* path = std::getenv("QV_ROUND_TRIPS");
    std::FILE* f = path ? std::fopen(path, "a") : nullptr;
    if (!f) return;
    std::fprintf(f, "%lu\n", trips);
    std::fclose(f);
}

}  // namespace

extern "C" {

void* xcb_wait_for_reply(xcb_connection_t* c, unsigned int request, xcb_generic_error_t** e) {
    static const auto real = Next<void* (*)(xcb_connection_t*, unsigned int, xcb_generic_error_t**)>("xcb_wait_for_reply");
    void* reply = nullptr;
    if (xcb_poll_for_reply(c, request, &reply, e)) return reply;
    ++trips;
    return real(c, request, e);
}

void* xcb_wait_for_reply64(xcb_connection_t* c, uint64_t request, xcb_generic_error_t** e) {
    static const auto real = Next<void* (*)(xcb_connection_t*, uint64_t, xcb_generic_error_t**)>("xcb_wait_for_reply64");
    void* reply = nullptr;
    if (xcb_poll_for_reply64(c, request, &reply, e)) return reply;
    ++trips;
    return real(c, request, e);
}

xcb_generic_error_t* xcb_request_check(xcb_connection_t* c, xcb_void_cookie_t cookie) {
    static const auto real = Next<xcb_generic_error_t* (*)(xcb_connection_t*, xcb_void_cookie_t)>("xcb_request_check");
    ++trips;
    return real(c, cookie);
}

}  // extern "C"
