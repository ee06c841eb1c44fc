// Counts the round trips of an X client, for bench/x11_bench.sh (loaded with LD_PRELOAD). A round
// trip is a wait for a reply (Xlib and XCB both wait through xcb_wait_for_reply or
// xcb_wait_for_reply64) that is not in yet, to a request sent after the last such wait ended: the
// requests sent before a wait, awaited one after another once it ends, are one batch and one round
// trip, however many replies are still on their way. XCB's requests are seen as they are sent
// (xcb_send_request); Xlib's are not, so each of its waits for a reply not yet in counts. A
// checked request's check counts as one. The count is added to the file QV_ROUND_TRIPS names when
// the process ends.
#include <dlfcn.h>
#include <xcb/xcb.h>
#include <xcb/xcbext.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

unsigned long trips = 0;
std::uint64_t sent = 0;     // the last request sent through XCB
std::uint64_t covered = 0;  // requests up to this one were sent before the last wait ended

template <class F>
F Next(const char* name) {
    return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}

// Sequence numbers of 32 bits, widened against the last one seen (a run sends far fewer than 2^32).
std::uint64_t Widen(unsigned int request) {
    const std::uint64_t high = std::max(sent, covered) & ~std::uint64_t{0xFFFFFFFF};
    return high | request;
}

template <class Poll, class Wait>
void* Awaited(std::uint64_t request, Poll poll, Wait wait) {
    void* reply = nullptr;
    if (poll(&reply)) return reply;  // in already: no wait
    if (request > covered) ++trips;
    reply = wait();
    covered = std::max({covered, request, sent});
    return reply;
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

unsigned int xcb_send_request(xcb_connection_t* c, int flags, struct iovec* vector,
                              const xcb_protocol_request_t* r) {
    static const auto real =
        Next<unsigned int (*)(xcb_connection_t*, int, struct iovec*, const xcb_protocol_request_t*)>(
            "xcb_send_request");
    const unsigned int request = real(c, flags, vector, r);
    sent = std::max(sent, Widen(request));
    return request;
}

std::uint64_t xcb_send_request64(xcb_connection_t* c, int flags, struct iovec* vector,
                                 const xcb_protocol_request_t* r) {
    static const auto real =
        Next<std::uint64_t (*)(xcb_connection_t*, int, struct iovec*, const xcb_protocol_request_t*)>(
            "xcb_send_request64");
    const std::uint64_t request = real(c, flags, vector, r);
    sent = std::max(sent, request);
    return request;
}

void* xcb_wait_for_reply(xcb_connection_t* c, unsigned int request, xcb_generic_error_t** e) {
    static const auto real =
        Next<void* (*)(xcb_connection_t*, unsigned int, xcb_generic_error_t**)>("xcb_wait_for_reply");
    return Awaited(
        Widen(request), [&](void** reply) { return xcb_poll_for_reply(c, request, reply, e) != 0; },
        [&] { return real(c, request, e); });
}

void* xcb_wait_for_reply64(xcb_connection_t* c, std::uint64_t request, xcb_generic_error_t** e) {
    static const auto real =
        Next<void* (*)(xcb_connection_t*, std::uint64_t, xcb_generic_error_t**)>("xcb_wait_for_reply64");
    return Awaited(
        request, [&](void** reply) { return xcb_poll_for_reply64(c, request, reply, e) != 0; },
        [&] { return real(c, request, e); });
}

xcb_generic_error_t* xcb_request_check(xcb_connection_t* c, xcb_void_cookie_t cookie) {
    static const auto real =
        Next<xcb_generic_error_t* (*)(xcb_connection_t*, xcb_void_cookie_t)>("xcb_request_check");
    ++trips;
    xcb_generic_error_t* error = real(c, cookie);
    covered = std::max(covered, sent);
    return error;
}

}  // extern "C"
