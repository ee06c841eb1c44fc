// SimDesktop: the picture of the screen. The desktop's background, then the shown top-level
// windows from the bottom of the Z order up: a captioned window with its frame, caption bar
// (highlighted when active) and menu bar, a pop-up with its border, each with its client area and
// what was drawn there, its shown children on top; a minimized window as an icon with its title.
#include <algorithm>

#include "platform/sim/sim_canvas.h"
#include "platform/sim/sim_desktop.h"
#include "platform/sim/sim_font.h"
#include "platform/sim/sim_look.h"

namespace qv {

namespace {

constexpr int kTextInset = 2;        // from a bar's or control's edge to its text
constexpr int kIconTitleWidth = 72;  // an icon's title is cut to its slot in the row of icons

std::int16_t Edge(int v) {
    return static_cast<std::int16_t>(std::clamp(v, -32768, 32767));
}

// A menu item's text as shown: the mnemonic marks left out.
std::string ShownMenuText(std::string_view text) {
    std::string shown;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '&' && i + 1 < text.size()) ++i;
        shown += text[i];
    }
    return shown;
}

void DrawIcon(Canvas& screen, const SimWindow& w) {
    // A framed square with the title's first letter, and the title below.
    const Rect& r = w.rect;
    screen.Fill(r, kWindowColour);
    screen.Outline(r, kBorderColour);
    const std::string_view initial = std::string_view(w.text).substr(0, 1);
    screen.Text(r.left + (r.Width() - kFontCellWidth) / 2, r.top + (r.Height() - kFontCellHeight) / 2,
                initial, kTextColour, std::nullopt);
    // The title under the icon, kept within the icon's own slot of the row.
    const int slotLeft = r.left + (r.Width() - kIconTitleWidth) / 2;
    const Rect slot{Edge(slotLeft), r.bottom, Edge(slotLeft + kIconTitleWidth),
                    Edge(r.bottom + kFontCellHeight + kTextInset)};
    const int width = TextWidth(w.text);
    screen.Within(slot).Text(r.left + (r.Width() - std::min(width, kIconTitleWidth)) / 2,
                             r.bottom + kTextInset, w.text, kCaptionTextColour, std::nullopt);
}

void DrawControl(Canvas& canvas, const SimWindow& c) {
    // A control: white, outlined, with its text line by line.
    canvas.Fill(c.rect, kWindowColour);
    canvas.Outline(c.rect, kBorderColour);
    Canvas inside = canvas.Within(c.rect);
    int y = c.rect.top + kTextInset;
    std::size_t start = 0;
    while (start <= c.text.size() && y < c.rect.bottom) {
        std::size_t end = c.text.find('\n', start);
        if (end == std::string::npos) end = c.text.size();
        std::string_view line = std::string_view(c.text).substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        inside.Text(c.rect.left + kTextInset, y, line, kTextColour, std::nullopt);
        y += kFontCellHeight;
        start = end + 1;
    }
}

}  // namespace

void SimDesktop::DrawBars(Canvas& screen, const SimWindow& w) const {
    const Rect& r = w.rect;
    const Rect caption{Edge(r.left + kSizingFrame), Edge(r.top + kSizingFrame), Edge(r.right - kSizingFrame),
                       Edge(r.top + kSizingFrame + kCaptionHeight)};
    const bool active = (w.hwnd == tree_.active) != w.flashed;
    screen.Fill(caption, active ? kActiveCaptionColour : kInactiveCaptionColour);
    screen.Outline(caption, kBorderColour);
    const int width = TextWidth(w.text);
    screen.Within(caption).Text(caption.left + (caption.Width() - width) / 2,
                                caption.top + (kCaptionHeight - kFontCellHeight) / 2, w.text,
                                active ? kCaptionTextColour : kTextColour, std::nullopt);
    const SimMenu* menu = tree_.Menu(w.menu);
    if (menu == nullptr) return;
    const Rect bar{caption.left, caption.bottom, caption.right, Edge(caption.bottom + kMenuBarHeight)};
    screen.Fill(bar, kWindowColour);
    screen.Fill(Rect{bar.left, Edge(bar.bottom - 1), bar.right, bar.bottom}, kBorderColour);
    int x = bar.left + kTextInset * 2;
    for (const SimMenuItem& item : menu->items) {
        const std::string shown = ShownMenuText(item.text);
        const Rgb ink = (item.state & MF_GRAYED) != 0 ? kGrayTextColour : kTextColour;
        screen.Within(bar).Text(x, bar.top + (kMenuBarHeight - kFontCellHeight) / 2, shown, ink,
                                std::nullopt);
        x += TextWidth(shown) + kFontCellWidth * 2;
    }
}

void SimDesktop::DrawWindow(Canvas& screen, const SimWindow& w) const {
    screen.Fill(w.rect, w.frame == WindowFrame::Border ? kWindowColour : kFrameColour);
    screen.Outline(w.rect, kBorderColour);
    if (w.frame == WindowFrame::Caption) DrawBars(screen, w);
    const Rect client = ClientRectOf(w);
    Canvas inside = screen.Within(client);
    inside.Fill(client, kWindowColour);
    if (const PixelImage* drawn = DrawnSurfaceOf(w.hwnd)) inside.Blit(*drawn, client.left, client.top);
    DrawChildren(inside, w);
}

void SimDesktop::DrawChildren(Canvas& clip, const SimWindow& parent) const {
    for (auto it = parent.children.rbegin(); it != parent.children.rend(); ++it) {
        const SimWindow* c = Find(*it);
        if (c == nullptr || !c->visible) continue;
        DrawControl(clip, *c);
        Canvas inside = clip.Within(c->rect);
        if (const PixelImage* drawn = DrawnSurfaceOf(c->hwnd)) inside.Blit(*drawn, c->rect.left, c->rect.top);
        DrawChildren(inside, *c);
    }
}

PixelImage SimDesktop::RenderScreen() const {
    PixelImage image(screenWidth_, screenHeight_, kDesktopColour);
    Canvas screen(image);
    if (const PixelImage* background = DrawnSurfaceOf(kDesktopWindow)) screen.Blit(*background, 0, 0);
    for (auto it = tree_.zOrder.rbegin(); it != tree_.zOrder.rend(); ++it) {
        const SimWindow& w = *Find(*it);
        if (!w.visible) continue;
        if (w.state == ShowState::Minimized)
            DrawIcon(screen, w);
        else
            DrawWindow(screen, w);
    }
    return image;
}

}  // namespace qv
