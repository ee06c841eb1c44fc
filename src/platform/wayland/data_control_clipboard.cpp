// The clipboard through data control (see data_control_clipboard.h).
#include "platform/wayland/data_control_clipboard.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstring>

#include "data-control-client.h"
#include "platform/wayland/wayland_client.h"

namespace qv {

namespace {

// Text types in the order they are preferred; all carry UTF-8.
constexpr const char* kTextTypes[] = {"text/plain;charset=utf-8", "UTF8_STRING", "text/plain", "TEXT",
                                      "STRING"};

// A lower rank is better: "UTF8_STRING" gives 1, "STRING" 4, and a type outside the table, such as
// "image/png", 99. The match is exact, letter case included.
int Rank(const std::string& type) {
    for (int i = 0; i < static_cast<int>(std::size(kTextTypes)); ++i)
        if (type == kTextTypes[i]) return i;
    return 99;
}

// How long the other program has to give its text.
constexpr int kReadTimeoutMs = 1000;

// The listeners are registered with the clipboard object itself as data, so it must keep its
// address while they are attached.
DataControlClipboard& Of(void* data) {
    return *static_cast<DataControlClipboard*>(data);
}

void OfferType(void* data, zwlr_data_control_offer_v1* offer, const char* type) {
    Of(data).OnOfferType(offer, type);
}
const zwlr_data_control_offer_v1_listener kOffer{OfferType};

void DataOffer(void* data, zwlr_data_control_device_v1*, zwlr_data_control_offer_v1* offer) {
    Of(data).OnOffer(offer);
}
void Selection(void* data, zwlr_data_control_device_v1*, zwlr_data_control_offer_v1* offer) {
    Of(data).OnSelection(offer);
}
void Finished(void*, zwlr_data_control_device_v1*) {}
void PrimarySelection(void* data, zwlr_data_control_device_v1*, zwlr_data_control_offer_v1* offer) {
    Of(data).OnPrimarySelection(offer);
}
// The order is that of the protocol's events. Three of these handlers have the same signature, so
// the compiler would not notice them swapped.
const zwlr_data_control_device_v1_listener kDevice{DataOffer, Selection, Finished, PrimarySelection};

void Send(void* data, zwlr_data_control_source_v1*, const char* type, std::int32_t fd) {
    Of(data).OnSend(type, fd);
}
void Cancelled(void* data, zwlr_data_control_source_v1* source) {
    Of(data).OnCancelled(source);
}
const zwlr_data_control_source_v1_listener kSource{Send, Cancelled};

}  // namespace

std::unique_ptr<DataControlClipboard> DataControlClipboard::Create(WaylandClient& client,
                                                                   std::string& error) {
    if (!client.DataControl() || !client.Seat()) {
        error = "the compositor has no clipboard data control (zwlr_data_control_manager_v1)";
        return nullptr;
    }
    std::unique_ptr<DataControlClipboard> c(new DataControlClipboard(client));
    c->device_ = zwlr_data_control_manager_v1_get_data_device(client.DataControl(), client.Seat());
    // The listener must be attached before the roundtrip, or the events that describe the present
    // clipboard would find no handler.
    zwlr_data_control_device_v1_add_listener(c->device_, &kDevice, c.get());
    client.Roundtrip();  // the clipboard's present offer
    return c;
}

// An offer is either in offers_ or in selection_, never in both, so each is destroyed once.
DataControlClipboard::~DataControlClipboard() {
    DropSource();
    for (auto& [offer, type] : offers_) zwlr_data_control_offer_v1_destroy(offer);
    if (selection_) zwlr_data_control_offer_v1_destroy(selection_);
    zwlr_data_control_device_v1_destroy(device_);
    client_.Flush();
}

// The offer's types arrive as events of its own after this one, so its listener is attached here.
// Its type stays empty until a known text type comes.
void DataControlClipboard::OnOffer(zwlr_data_control_offer_v1* offer) {
    offers_.emplace_back(offer, std::string());
    zwlr_data_control_offer_v1_add_listener(offer, &kOffer, this);
}

void DataControlClipboard::OnOfferType(zwlr_data_control_offer_v1* offer, const char* mimeType) {
    // Keeps the best type whatever the order of arrival: after "text/plain" (2), "UTF8_STRING" (1)
    // replaces it and "STRING" (4) does not.
    for (auto& [o, type] : offers_)
        if (o == offer && Rank(mimeType) < 99 && (type.empty() || Rank(mimeType) < Rank(type)))
            type = mimeType;
}

// Ownership of the offer moves from offers_ to selection_. A null offer means an empty clipboard:
// nothing in the list matches, and the type stays empty.
void DataControlClipboard::OnSelection(zwlr_data_control_offer_v1* offer) {
    if (selection_) zwlr_data_control_offer_v1_destroy(selection_);
    selection_ = offer;
    selectionType_.clear();
    for (auto it = offers_.begin(); it != offers_.end(); ++it) {
        if (it->first != offer) continue;
        selectionType_ = it->second;
        offers_.erase(it);
        break;
    }
}

void DataControlClipboard::OnPrimarySelection(zwlr_data_control_offer_v1* offer) {
    // The primary selection is not the clipboard: its offer is let go at once.
    if (!offer) return;
    // Taken off the list before it is destroyed, so that the destructor does not destroy it again.
    std::erase_if(offers_, [offer](const auto& o) { return o.first == offer; });
    zwlr_data_control_offer_v1_destroy(offer);
}

void DataControlClipboard::OnSend(const char*, int fd) {
    // Every type offered carries the same UTF-8 text.
    ++sends_;
    const char* p = served_.data();
    std::size_t left = served_.size();
    // A write may take only part of the text: of 10000 bytes, 4096 may go first, leaving 5904 for
    // the next round. Closing fd afterwards tells the reader that the text has ended.
    while (left > 0) {
        const ssize_t n = ::write(fd, p, left);
        if (n <= 0) break;
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    ::close(fd);
}

// When our current source is cancelled, source_ becomes null, so OwnsSystemClipboard turns false
// and SystemText reads from the new owner.
void DataControlClipboard::OnCancelled(zwlr_data_control_source_v1* source) {
    if (source != source_) {
        zwlr_data_control_source_v1_destroy(source);
        return;
    }
    DropSource();
}

void DataControlClipboard::DropSource() {
    if (!source_) return;
    zwlr_data_control_source_v1_destroy(source_);
    source_ = nullptr;
}

void DataControlClipboard::Publish(const std::string& utf8) {
    DropSource();
    // Set before the source is announced, since the roundtrip below may already bring a request
    // for the text.
    served_ = utf8;
    source_ = zwlr_data_control_manager_v1_create_data_source(client_.DataControl());
    zwlr_data_control_source_v1_add_listener(source_, &kSource, this);
    // The types must all be offered before set_selection; the protocol allows no more afterwards.
    for (const char* type : kTextTypes) zwlr_data_control_source_v1_offer(source_, type);
    zwlr_data_control_device_v1_set_selection(device_, source_);
    client_.Roundtrip();
}

void DataControlClipboard::Withdraw() {
    DropSource();
    // A null source empties the clipboard, even when another program had set it.
    zwlr_data_control_device_v1_set_selection(device_, nullptr);
    client_.Roundtrip();
}

bool DataControlClipboard::SystemText(std::string& utf8) const {
    utf8.clear();
    client_.Dispatch();  // the latest selection
    // A clipboard without a known text type, a picture for example, counts as having no text.
    if (!selection_ || selectionType_.empty()) return false;
    if (source_) {  // our own: no need to ask ourselves through the compositor
        utf8 = served_;
        return true;
    }
    int fds[2];
    // O_CLOEXEC keeps a program started meanwhile from inheriting the write end, which would hold
    // the pipe open.
    if (pipe2(fds, O_CLOEXEC) != 0) return false;
    zwlr_data_control_offer_v1_receive(selection_, selectionType_.c_str(), fds[1]);
    // Sends the request before the wait begins. Our own write end is then closed, because read
    // reports the end only once no writer is left.
    client_.Flush();
    ::close(fds[1]);
    char buffer[4096];
    // The events are read meanwhile: the text may come from another source of this program's own
    // (the keyboard's pasting), which is served from them.
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(kReadTimeoutMs);
    for (;;) {
        pollfd p[2] = {{fds[0], POLLIN, 0}, {client_.FileDescriptor(), POLLIN, 0}};
        // The limit covers the whole transfer, not each piece: after 300 ms, poll waits at most
        // 700 ms more.
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
        if (left.count() <= 0 || poll(p, 2, static_cast<int>(left.count())) <= 0) break;
        if (p[1].revents) client_.Dispatch();
        // Checks for any event, since a closed write end may show as POLLHUP without POLLIN; read
        // then returns 0 and the loop ends.
        if (!p[0].revents) continue;
        const ssize_t n = ::read(fds[0], buffer, sizeof buffer);
        if (n <= 0) break;
        utf8.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fds[0]);
    return !utf8.empty();
}

}  // namespace qv
