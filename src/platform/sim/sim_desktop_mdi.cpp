// SimDesktop: the MDI client, the child of class "MDIClient" that holds an MDI program's document
// windows. Like the system's class it needs no procedure of the program's: it answers the MDI
// messages itself. Documents are its children, kept in screen coordinates like every window here;
// the active document is the topmost shown one, and a maximized document covers the client with
// its frame just outside.
#include <algorithm>
#include <cmath>

#include "dos/ansi_case.h"
#include "platform/sim/sim_desktop.h"

namespace qv {
namespace {

constexpr int kFrame = 4;         // a maximized document's frame lies just off the client
constexpr int kCascadeStep = 24;  // a caption's height: each cascaded document shows its title
constexpr int kDocIconSize = 32;
constexpr int kDocIconSpacing = 75;

std::int16_t To16(int v) {
    return static_cast<std::int16_t>(std::clamp(v, -32768, 32767));
}

Rect RectOf(int left, int top, int width, int height) {
    return Rect{To16(left), To16(top), To16(left + std::max(width, 0)), To16(top + std::max(height, 0))};
}

}  // namespace

bool SimDesktop::IsMdiClient(const SimWindow& w) const {
    return AnsiEqualIgnoringCase(w.className, "MDIClient");
}

Hwnd SimDesktop::MdiActive(const SimWindow& client) const {
    for (Hwnd h : client.children)
        if (Find(h)->visible) return h;
    return 0;
}

void SimDesktop::PlaceDocument(SimWindow& doc, const Rect& r) {
    if (doc.rect == r) return;
    doc.rect = r;
    Record(Line("move").Handle("hwnd", doc.hwnd).Rectangle("rect", r));
}

Rect SimDesktop::MaximizedDocumentRect(const SimWindow& client) const {
    const Rect& c = client.rect;
    return Rect{To16(c.left - kFrame), To16(c.top - kFrame), To16(c.right + kFrame), To16(c.bottom + kFrame)};
}

Rect SimDesktop::MdiIconRect(const SimWindow& client, int slot) const {
    const Rect& c = client.rect;
    const int perRow = std::max(1, c.Width() / kDocIconSpacing);
    const int left = c.left + (slot % perRow) * kDocIconSpacing + (kDocIconSpacing - kDocIconSize) / 2;
    const int top = c.bottom - (slot / perRow + 1) * kDocIconSpacing + (kDocIconSpacing - kDocIconSize) / 2;
    return RectOf(left, top, kDocIconSize, kDocIconSize);
}

void SimDesktop::SetDocumentState(SimWindow& doc, ShowState state) {
    if (doc.state == state) return;
    const SimWindow& client = *Find(doc.parent);
    if (doc.state == ShowState::Normal) doc.restoreRect = doc.rect;
    doc.restoreToMaximized = state == ShowState::Minimized && doc.state == ShowState::Maximized;
    doc.state = state;
    if (state == ShowState::Maximized) {
        doc.rect = MaximizedDocumentRect(client);
    } else if (state == ShowState::Minimized) {
        int slot = 0;
        while (std::any_of(client.children.begin(), client.children.end(), [&](Hwnd h) {
            const SimWindow& o = *Find(h);
            return h != doc.hwnd && o.state == ShowState::Minimized && o.rect == MdiIconRect(client, slot);
        }))
            ++slot;
        doc.rect = MdiIconRect(client, slot);
    } else {
        doc.rect = doc.restoreRect;
    }
    RecordShow(doc);
}

void SimDesktop::MdiActivate(SimWindow& client, Hwnd doc) {
    const Hwnd previous = MdiActive(client);
    auto it = std::find(client.children.begin(), client.children.end(), doc);
    if (it == client.children.end() || doc == previous) return;
    client.children.erase(it);
    client.children.insert(client.children.begin(), doc);
    // A maximized document hands its maximized state to the one that takes its place.
    SimWindow* old = Find(previous);
    if (old != nullptr && old->state == ShowState::Maximized) {
        SetDocumentState(*old, ShowState::Normal);
        SetDocumentState(*Find(doc), ShowState::Maximized);
    }
    Record(Line("mdiactive").Handle("hwnd", client.hwnd).Handle("child", doc));
    const Hwnd top = TopLevelOf(client.hwnd);
    Find(top)->focusChild = doc;
    if (tree_.active == top) SetFocus(doc);
}

// The shown documents that are not minimized, topmost first; a maximized one is restored first,
// since tiling and cascading lay out normal windows.
std::vector<Hwnd> SimDesktop::MdiLayoutDocuments(SimWindow& client) {
    std::vector<Hwnd> docs;
    for (Hwnd h : client.children) {
        SimWindow& d = *Find(h);
        if (!d.visible || d.state == ShowState::Minimized) continue;
        if (d.state == ShowState::Maximized) SetDocumentState(d, ShowState::Normal);
        docs.push_back(h);
    }
    return docs;
}

// The client's area above the row of icons, when there are any.
Rect SimDesktop::MdiLayoutArea(const SimWindow& client) const {
    Rect area = client.rect;
    const bool icons = std::any_of(client.children.begin(), client.children.end(), [&](Hwnd h) {
        return Find(h)->visible && Find(h)->state == ShowState::Minimized;
    });
    if (icons) area.bottom = To16(std::max<int>(area.top, area.bottom - kDocIconSpacing));
    return area;
}

void SimDesktop::MdiTile(SimWindow& client) {
    // Columns of about equal height: floor(sqrt(n)) columns, the later ones taking the extra rows.
    const std::vector<Hwnd> docs = MdiLayoutDocuments(client);
    if (docs.empty()) return;
    const Rect area = MdiLayoutArea(client);
    const int n = static_cast<int>(docs.size());
    const int columns = std::max(1, static_cast<int>(std::sqrt(static_cast<double>(n))));
    std::size_t next = 0;
    for (int col = 0; col < columns; ++col) {
        const int rows = n / columns + (col >= columns - n % columns ? 1 : 0);
        const int left = area.left + area.Width() * col / columns;
        const int right = area.left + area.Width() * (col + 1) / columns;
        for (int row = 0; row < rows; ++row) {
            const int top = area.top + area.Height() * row / rows;
            const int bottom = area.top + area.Height() * (row + 1) / rows;
            PlaceDocument(*Find(docs[next++]), RectOf(left, top, right - left, bottom - top));
        }
    }
}

void SimDesktop::MdiCascade(SimWindow& client) {
    // The bottom document first at the top-left corner, the active one last, in front.
    const std::vector<Hwnd> docs = MdiLayoutDocuments(client);
    const Rect area = MdiLayoutArea(client);
    const int n = static_cast<int>(docs.size());
    const int width = std::max(area.Width() - (n - 1) * kCascadeStep, area.Width() / 3);
    const int height = std::max(area.Height() - (n - 1) * kCascadeStep, area.Height() / 3);
    for (int i = 0; i < n; ++i) {
        const int offset = i * kCascadeStep;
        PlaceDocument(*Find(docs[static_cast<std::size_t>(n - 1 - i)]),
                      RectOf(area.left + offset, area.top + offset, width, height));
    }
}

void SimDesktop::MdiArrangeIcons(SimWindow& client) {
    // Icons fill the bottom rows of the client from the left, the bottom document first.
    int slot = 0;
    for (auto it = client.children.rbegin(); it != client.children.rend(); ++it) {
        SimWindow& d = *Find(*it);
        if (d.visible && d.state == ShowState::Minimized) PlaceDocument(d, MdiIconRect(client, slot++));
    }
}

std::uint32_t SimDesktop::MdiClientProc(Hwnd hwnd, std::uint16_t msg, std::uint16_t wParam,
                                        std::uint32_t lParam) {
    SimWindow& client = *Find(hwnd);
    SimWindow* doc = Find(wParam);
    const bool ownDoc = doc != nullptr && doc->parent == hwnd;
    switch (msg) {
        case WM_MDIGETACTIVE: {
            // The active document, and in the high word whether it is maximized.
            const Hwnd active = MdiActive(client);
            return active | (IsZoomed(active) ? 0x10000u : 0u);
        }
        case WM_MDIACTIVATE:
            if (ownDoc) MdiActivate(client, wParam);
            return 0;
        case WM_MDIMAXIMIZE:
            if (ownDoc) SetDocumentState(*doc, ShowState::Maximized);
            return 0;
        case WM_MDIRESTORE:
            // An icon of a maximized document comes back maximized, as a top-level window does.
            if (ownDoc)
                SetDocumentState(*doc, doc->state == ShowState::Minimized && doc->restoreToMaximized
                                           ? ShowState::Maximized
                                           : ShowState::Normal);
            return 0;
        case WM_SIZE:
            // A maximized document keeps covering the client.
            for (Hwnd h : client.children) {
                SimWindow& d = *Find(h);
                if (d.state == ShowState::Maximized) PlaceDocument(d, MaximizedDocumentRect(client));
            }
            return 0;
        case WM_MDITILE:
            MdiTile(client);
            return 0;
        case WM_MDICASCADE:
            MdiCascade(client);
            return 0;
        case WM_MDIICONARRANGE:
            MdiArrangeIcons(client);
            return 0;
        default:
            return DefaultWindowProc(hwnd, msg, wParam, lParam);
    }
}

}  // namespace qv
