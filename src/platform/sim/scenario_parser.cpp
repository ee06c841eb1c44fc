// The scenario parser: one directive per line, tokens separated by blanks, quoted texts with the
// transcript's escapes, name=value fields. Every line is checked whole; the first fault wins.
#include "platform/sim/scenario_parser.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <set>
#include <sstream>

#include "dos/ansi_case.h"
#include "platform/message_box.h"
#include "platform/sim/quoting.h"
#include "platform/sim/scenario_keys.h"
#include "platform/sim/virtual_clock.h"

namespace qv {
namespace {

// Turns scenario text into a Scenario, one line at a time. ParseScenario skips blank and comment
// lines, lets Tokenize cut up the others and hands the tokens to one Parser, whose Line picks a
// handler by the first word. Handlers read the current line's tokens through shared checks and
// write into the parser's scenario. Window names gathered on the way tie lines together, so a
// window must be declared before a line refers to it. A faulty line throws LineError, which
// becomes a ScenarioError with the line number; after the last line Finish puts the events in time
// order.
struct Token {
    std::string raw;    // as written
    std::string key;    // before '=' (outside quotes), empty when there is none
    std::string value;  // after '=', or the whole token; unescaped when quoted
    bool quoted = false;
};

// Carries only the reason: the throwing code need not know its line, because ParseScenario catches
// this and adds the number.
struct LineError {
    std::string reason;
};

// Directives, field names, keywords and window names go through here, so they can be compared with
// plain == whatever their case in the scenario.
std::string Upper(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = AnsiUpperChar(c);
    return out;
}

// Splits a line into tokens; a quote runs to the next unescaped quote.
std::vector<Token> Tokenize(std::string_view line) {
    std::vector<Token> tokens;
    std::size_t i = 0;
    while (i < line.size()) {
        if (line[i] == ' ' || line[i] == '\t' || line[i] == '\r') {
            ++i;
            continue;
        }
        Token t;
        bool inQuote = false;
        while (i < line.size() && (inQuote || (line[i] != ' ' && line[i] != '\t' && line[i] != '\r'))) {
            // Inside quotes a backslash is copied together with the character after it, so \" does
            // not end the text. A quoted text ending in a single backslash therefore swallows its
            // closing quote and is reported as not closed.
            if (line[i] == '\\' && inQuote && i + 1 < line.size()) {
                t.raw += line[i++];
            } else if (line[i] == '"') {
                inQuote = !inQuote;
            }
            t.raw += line[i++];
        }
        if (inQuote) throw LineError{"a quoted text is not closed"};
        std::string_view body = t.raw;
        const std::size_t eq = body.find('=');
        const std::size_t quote = body.find('"');
        // Only an = that stands before the first quote splits off a field name. So 5="a=b" has the
        // key 5 and the value a=b, while "a=b" alone has no key. A leading = gives no key either,
        // since the name would be empty.
        if (eq != std::string_view::npos && eq > 0 && (quote == std::string_view::npos || eq < quote)) {
            t.key = Upper(body.substr(0, eq));
            body.remove_prefix(eq + 1);
        }
        // Quotes count only when they enclose the whole value; then they are stripped and the
        // escapes resolved. title="" passes with an empty value and quoted set, which sets it
        // apart from a bare title=.
        if (body.size() >= 2 && body.front() == '"' && body.back() == '"') {
            std::string error;
            if (!UnescapeText(body.substr(1, body.size() - 2), t.value, error)) throw LineError{error};
            t.quoted = true;
        } else if (body.find('"') != std::string_view::npos && t.key.empty() && body.front() != '"') {
            t.value = std::string(body);  // a key spelling such as Shift+"a"
        } else if (body.find('"') != std::string_view::npos) {
            // Reached when a field's value has quotes but is not wholly enclosed, as class=a"b",
            // or when a token starts with a quote and goes on after the closing one, as "a"b.
            throw LineError{"misplaced quote in '" + t.raw + "'"};
        } else {
            t.value = std::string(body);
        }
        tokens.push_back(std::move(t));
    }
    return tokens;
}

// Reads a decimal number within lo to hi, both included. Callers pick bounds that fit the target
// type, so their narrowing casts cannot change the value.
long long ParseInteger(std::string_view s, long long lo, long long hi, std::string_view what) {
    long long v = 0;
    const char* end = s.data() + s.size();
    auto [p, ec] = std::from_chars(s.data(), end, v);
    // The whole text must be used up: 12x stops at x, so p differs from end and it is refused.
    // from_chars takes no leading blank or plus sign, and a number too big for long long comes
    // back as an error in ec.
    if (s.empty() || ec != std::errc() || p != end || v < lo || v > hi)
        throw LineError{std::string(what) + " must be a whole number from " + std::to_string(lo) + " to " +
                        std::to_string(hi) + ", not '" + std::string(s) + "'"};
    return v;
}

Rect ParseRect(std::string_view s) {
    long long v[4] = {};
    for (int i = 0; i < 4; ++i) {
        // The first three rounds cut at a comma and the fourth takes all that is left. For
        // 10,20,110,220 the pieces are 10, 20, 110 and 220. With 1,2,3 the third round finds no
        // comma and fails; with 1,2,3,4,5 the fourth piece is 4,5, which ParseInteger refuses.
        const std::size_t comma = i < 3 ? s.find(',') : s.size();
        if (comma == std::string_view::npos) throw LineError{"a rectangle is left,top,right,bottom"};
        v[i] = ParseInteger(s.substr(0, comma), -32768, 32767, "a rectangle edge");
        s.remove_prefix(i < 3 ? comma + 1 : s.size());
    }
    // Equal edges pass, so a rectangle may have no width or no height.
    if (v[2] < v[0] || v[3] < v[1])
        throw LineError{"a rectangle's right and bottom may not lie before its left and top"};
    return Rect{static_cast<std::int16_t>(v[0]), static_cast<std::int16_t>(v[1]),
                static_cast<std::int16_t>(v[2]), static_cast<std::int16_t>(v[3])};
}

bool ParseYesNo(const Token& t) {
    const std::string u = Upper(t.value);
    if (u == "YES") return true;
    if (u == "NO") return false;
    throw LineError{"expected yes or no, not '" + t.raw + "'"};
}

void ParseVersion(std::string_view s, std::uint8_t& major, std::uint8_t& minor) {
    const std::size_t dot = s.find('.');
    // Exactly two digits must follow the dot. 3.10 has the dot at 1 and size 4, so 4 - 1 = 3 fits
    // and the minor version is 10. 3.1 gives 2 and is refused, so nobody has to wonder whether it
    // means 1 or 10.
    if (dot == std::string_view::npos || s.size() - dot != 3)
        throw LineError{"a version is MAJOR.MM, as 3.10"};
    major = static_cast<std::uint8_t>(ParseInteger(s.substr(0, dot), 0, 255, "a major version"));
    minor = static_cast<std::uint8_t>(ParseInteger(s.substr(dot + 1), 0, 99, "a minor version"));
}

// Holds the scenario under construction and the tokens of the current line. One object serves the
// whole text, because names and earlier entries must outlive their line. After a LineError the
// scenario may be half changed and must not be used; ParseScenario drops it.
class Parser {
  public:
    Scenario scenario;

    // Needs at least one token. Directives that set a single value overwrite what an earlier line
    // set, while those that describe windows, programs, answers, keys, events and the like append
    // to their lists.
    void Line(std::vector<Token> tokens, int number) {
        // The word must be copied out before the next statement moves the tokens away.
        const std::string word = Upper(tokens[0].value);
        tokens_ = std::move(tokens);
        number_ = number;
        if (word == "START")
            Start();
        else if (word == "UPTIME")
            scenario.uptimeMs =
                static_cast<std::uint32_t>(ParseInteger(Only(1), 0, 4294967295LL, "the uptime"));
        else if (word == "SCREEN")
            Screen();
        else if (word == "WINDOWS")
            ParseVersion(Only(1), scenario.version.windowsMajor, scenario.version.windowsMinor);
        else if (word == "DOS")
            ParseVersion(Only(1), scenario.version.dosMajor, scenario.version.dosMinor);
        else if (word == "CPU")
            Cpu();
        else if (word == "MODE")
            Mode();
        else if (word == "MMSYSTEM")
            scenario.multimedia = ParseYesNo(OnlyToken(1));
        else if (word == "SERVICE")
            Service();
        else if (word == "CLIPBOARD")
            scenario.clipboardText = QuotedOnly(1);
        else if (word == "WINDOW")
            scenario.windows.push_back(Window(1));
        else if (word == "MENU")
            Menu();
        else if (word == "ACTIVE")
            scenario.activeWindow = KnownName(Only(1));
        else if (word == "FOCUS")
            scenario.focusWindow = KnownName(Only(1));
        else if (word == "PROGRAM")
            Program();
        else if (word == "ANSWER")
            Answers();
        else if (word == "DIALOG")
            Dialog();
        else if (word == "KEY")
            Keys();
        else if (word == "AT")
            At();
        else if (word == "DDE")
            DdeTopic();
        else if (word == "DDEITEM")
            DdeItem();
        else if (word == "SHARE")
            Share();
        else if (word == "EXITWINDOWS")
            ExitWindows();
        else if (word == "CURSOR")
            Cursor();
        else if (word == "LIGHTS")
            Lights();
        else
            throw LineError{"unknown directive '" + tokens_[0].raw + "'"};
    }

    void Finish() {
        // The sort is stable, so events with the same moment keep the order of their lines. An
        // open and a title of the same window, both at 500, stay in that order.
        std::stable_sort(scenario.events.begin(), scenario.events.end(),
                         [](const ScenarioEvent& a, const ScenarioEvent& b) { return a.at < b.at; });
    }

  private:
    std::vector<Token> tokens_;
    int number_ = 0;  // the line being read
    // Upper-case names of the windows from window lines, program lines and open events, all in one
    // set, so a program cannot share its name with a window.
    std::set<std::string> names_;

    // Index 0 is the directive itself, so the first value is 1. A name=value token is refused
    // here, which keeps a field from passing as a plain value. The reference points into tokens_
    // and holds only until the next line is read.
    const std::string& Arg(std::size_t i) {
        if (i >= tokens_.size()) throw LineError{"'" + tokens_[0].raw + "' needs more values"};
        if (!tokens_[i].key.empty()) throw LineError{"unexpected field '" + tokens_[i].raw + "'"};
        return tokens_[i].value;
    }
    // n counts the directive too: screen 640 480 has three tokens.
    void NoMoreThan(std::size_t n) {
        if (tokens_.size() > n) throw LineError{"unexpected '" + tokens_[n].raw + "'"};
    }
    // Demands that token i is the last one and a plain value. Only(1) thus means the directive and
    // exactly one value.
    const std::string& Only(std::size_t i) {
        NoMoreThan(i + 1);
        return Arg(i);
    }
    const Token& OnlyToken(std::size_t i) {
        Only(i);
        return tokens_[i];
    }
    // The text may be empty, as in clipboard ""; a caller that needs content checks for itself, as
    // the screenshot event does.
    std::string QuotedOnly(std::size_t i) {
        const Token& t = OnlyToken(i);
        if (!t.quoted) throw LineError{"expected a quoted text, not '" + t.raw + "'"};
        return t.value;
    }
    // Returns the upper-case spelling, the form in which names are stored. MenuBarOf and
    // IsMdiClientName compare with == and depend on it.
    std::string KnownName(const std::string& name) {
        if (!names_.count(Upper(name))) throw LineError{"no window is named '" + name + "'"};
        return Upper(name);
    }
    // Registers the name as well as checking it, so call it once per new window. Main and MAIN are
    // the same name, and the second is refused.
    std::string NewName(const std::string& name) {
        if (name.empty() || name.find_first_of("\"=,") != std::string::npos)
            throw LineError{"'" + name + "' is not a window name"};
        const std::string upper = Upper(name);
        // insert reports in second whether the name was new, so one call both tests and adds it.
        if (!names_.insert(upper).second) throw LineError{"a window is named '" + name + "' already"};
        return upper;
    }

    void Start() {
        NoMoreThan(3);
        const std::string& date = Arg(1);
        const std::string& time = Arg(2);
        // The length is tested first, which makes the indexed characters and the fixed substr
        // positions below valid. Whether the pieces are digits is left to ParseInteger.
        if (date.size() != 10 || date[4] != '-' || date[7] != '-') throw LineError{"the date is YYYY-MM-DD"};
        if (time.size() != 8 || time[2] != ':' || time[5] != ':') throw LineError{"the time is HH:MM:SS"};
        const auto y = static_cast<int>(ParseInteger(date.substr(0, 4), 1980, 2099, "the year"));
        const auto m = static_cast<int>(ParseInteger(date.substr(5, 2), 1, 12, "the month"));
        const auto d = static_cast<int>(ParseInteger(date.substr(8, 2), 1, 31, "the day"));
        // The separate ranges let a date such as 1995-02-30 through, so the three parts are also
        // checked together.
        if (!IsValidDate(y, m, d)) throw LineError{"no such date: " + date};
        DateTime& s = scenario.start;
        s.year = static_cast<std::uint16_t>(y);
        s.month = static_cast<std::uint8_t>(m);
        s.day = static_cast<std::uint8_t>(d);
        s.hour = static_cast<std::uint8_t>(ParseInteger(time.substr(0, 2), 0, 23, "the hour"));
        s.minute = static_cast<std::uint8_t>(ParseInteger(time.substr(3, 2), 0, 59, "the minute"));
        s.second = static_cast<std::uint8_t>(ParseInteger(time.substr(6, 2), 0, 59, "the second"));
    }
    // cursor X Y: where the mouse cursor starts (kept on the screen).
    void Cursor() {
        NoMoreThan(3);
        Point p;
        // The bounds only make the value fit a 16-bit point. It is not compared with the screen
        // size, as a screen line may still follow.
        p.x = static_cast<std::int16_t>(ParseInteger(Arg(1), 0, 32767, "the cursor's x"));
        p.y = static_cast<std::int16_t>(ParseInteger(Arg(2), 0, 32767, "the cursor's y"));
        scenario.cursor = p;
    }
    // lights [caps] [num] [scroll]: the keyboard lights that are on at the start.
    void Lights() {
        // With no words the loop does nothing and the lights stay as they were. Words only switch
        // lights on, so several lines add up.
        for (std::size_t i = 1; i < tokens_.size(); ++i) {
            const std::string u = Upper(Arg(i));
            if (tokens_[i].quoted) throw LineError{"lights takes the words caps, num and scroll"};
            if (u == "CAPS")
                scenario.capsLock = true;
            else if (u == "NUM")
                scenario.numLock = true;
            else if (u == "SCROLL")
                scenario.scrollLock = true;
            else
                throw LineError{"lights takes the words caps, num and scroll, not '" + tokens_[i].raw + "'"};
        }
    }
    void Screen() {
        NoMoreThan(3);
        scenario.screenWidth = static_cast<int>(ParseInteger(Arg(1), 1, 32767, "the screen width"));
        scenario.screenHeight = static_cast<int>(ParseInteger(Arg(2), 1, 32767, "the screen height"));
    }
    void Cpu() {
        static constexpr std::pair<std::string_view, std::uint32_t> kCpus[] = {{"86", WF_CPU086},
                                                                               {"186", WF_CPU186},
                                                                               {"286", WF_CPU286},
                                                                               {"386", WF_CPU386},
                                                                               {"486", WF_CPU486}};
        const std::string& v = Only(1);
        for (const auto& [name, flag] : kCpus) {
            if (v == name) {
                // All processor flags are cleared first, so that a default or an earlier cpu line
                // does not leave a second one set.
                scenario.winFlags &=
                    ~static_cast<std::uint32_t>(WF_CPU086 | WF_CPU186 | WF_CPU286 | WF_CPU386 | WF_CPU486);
                scenario.winFlags |= flag;
                return;
            }
        }
        throw LineError{"the processor is 86, 186, 286, 386 or 486"};
    }
    void Mode() {
        const std::string u = Upper(Only(1));
        // Clearing the three flags is all that real mode needs, which is why REAL has no branch
        // that sets anything. Enhanced and standard each add WF_PMODE to their own flag.
        scenario.winFlags &= ~static_cast<std::uint32_t>(WF_ENHANCED | WF_STANDARD | WF_PMODE);
        if (u == "ENHANCED")
            scenario.winFlags |= WF_ENHANCED | WF_PMODE;
        else if (u == "STANDARD")
            scenario.winFlags |= WF_STANDARD | WF_PMODE;
        else if (u != "REAL")
            throw LineError{"the mode is enhanced, standard or real"};
    }

    // A new window's name at index first, then its fields.
    ScenarioWindow Window(std::size_t first) { return WindowFields(NewName(Arg(first)), first + 1); }

    // Shared by window lines, program lines and open events. firstField is the token after the
    // name: 2 for window and program, 4 for at T open NAME. Fields may come in any order, and a
    // repeated one overwrites the earlier value.
    ScenarioWindow WindowFields(std::string name, std::size_t firstField) {
        ScenarioWindow w;
        w.name = std::move(name);
        for (std::size_t i = firstField; i < tokens_.size(); ++i) {
            const Token& t = tokens_[i];
            if (t.key.empty()) {
                const std::string u = Upper(t.value);
                // The quoted test keeps "hidden" in quotes from counting as the keyword.
                if (u == "HIDDEN" && !t.quoted)
                    w.hidden = true;
                else if (u == "DOS" && !t.quoted)
                    w.dos = true;
                else
                    throw LineError{"unexpected '" + t.raw + "'"};
            } else if (t.key == "CLASS") {
                if (!t.quoted || t.value.empty()) throw LineError{"class needs a quoted, nonempty text"};
                w.className = t.value;
            } else if (t.key == "TITLE") {
                if (!t.quoted) throw LineError{"title needs a quoted text"};
                w.title = t.value;
            } else if (t.key == "RECT") {
                w.rect = ParseRect(t.value);
            } else if (t.key == "STATE") {
                const std::string u = Upper(t.value);
                if (u == "NORMAL")
                    w.state = ShowState::Normal;
                else if (u == "MINIMIZED")
                    w.state = ShowState::Minimized;
                else if (u == "MAXIMIZED")
                    w.state = ShowState::Maximized;
                else
                    throw LineError{"state is normal, minimized or maximized"};
            } else if (t.key == "OWNER") {
                // Owner and parent must be names already registered, and both are stored in upper
                // case.
                w.owner = KnownName(t.value);
            } else if (t.key == "PARENT") {
                w.parent = KnownName(t.value);
            } else if (t.key == "ID") {
                w.id = static_cast<std::uint16_t>(ParseInteger(t.value, 0, 65535, "a control id"));
            } else {
                throw LineError{"unknown field '" + t.key + "'"};
            }
        }
        // Checked after the loop because the fields come in any order, so only now is it known
        // whether both were given.
        if (!w.parent.empty() && !w.owner.empty())
            throw LineError{"a child window has a parent, not an owner"};
        // A child with state=maximized passes only if its parent was declared with the class
        // MDIClient. Without a parent, or with the normal state, the test does not apply.
        if (!w.parent.empty() && w.state != ShowState::Normal && !IsMdiClientName(w.parent))
            throw LineError{"only a document of an MDI client (class \"MDIClient\") has a state of its own"};
        return w;
    }

    // Expects the upper-case form of the name, as KnownName returns it. The class is compared
    // without regard to case.
    bool IsMdiClientName(const std::string& name) const {
        auto isClient = [&](const ScenarioWindow& w) {
            return w.name == name && AnsiEqualIgnoringCase(w.className, "MDIClient");
        };
        return std::any_of(scenario.windows.begin(), scenario.windows.end(), isClient) ||
               std::any_of(scenario.events.begin(), scenario.events.end(), [&](const ScenarioEvent& e) {
                   // The action is tested first because only open events fill in opened.
                   return e.action == ScenarioAction::Open && isClient(e.opened);
               });
    }

    // menu NAME "Popup" ["Nested" ...] ID="Item" [grayed|disabled] ...: the last quoted text of
    // the path is a new pop-up, the texts before it name pop-ups that earlier lines added.
    void Menu() {
        const std::string name = KnownName(Arg(1));
        std::vector<ScenarioPopup>* bar = MenuBarOf(name);
        std::size_t i = 2;
        std::vector<std::string> path;
        // Collects the leading quoted tokens. The first ID="Item" token has a key and so ends the
        // path, as does a bare state word.
        for (; i < tokens_.size() && tokens_[i].quoted && tokens_[i].key.empty(); ++i)
            path.push_back(tokens_[i].value);
        if (path.empty()) throw LineError{"menu NAME \"Popup\" [\"Nested\" ...] ID=\"Item\" ..."};
        std::vector<ScenarioMenuItem>* items = nullptr;
        std::uint16_t* state = nullptr;
        // One text makes a new pop-up on the bar; more texts make one inside a pop-up that exists.
        // For menu Main "File" "Recent" 5="a.txt", the items of File gain a pop-up entry Recent,
        // and item 5 goes into Recent.
        if (path.size() == 1) {
            bar->push_back(ScenarioPopup{path[0], {}});
            // These pointers stay good for the rest of the line, because from here on only the new
            // pop-up's own item list grows, not the bar that holds it.
            items = &bar->back().items;
            state = &bar->back().state;
        } else {
            items = ExistingPopup(*bar, path);
            items->push_back(ScenarioMenuItem{0, path.back(), 0, true, {}});
            // state must be taken before items moves on to the nested list in the next statement;
            // afterwards items->back() would mean something else.
            state = &items->back().state;
            items = &items->back().items;
        }
        for (; i < tokens_.size(); ++i) {
            const Token& t = tokens_[i];
            if (t.key.empty() && !t.quoted) {
                // A state word belongs to the item before it, or to the pop-up when none is there yet.
                (items->empty() ? *state : items->back().state) |= MenuStateWord(t);
                continue;
            }
            if (t.key.empty() || !t.quoted)
                throw LineError{"a menu item is ID=\"text\", not '" + t.raw + "'"};
            // The text before the = is the item's number, so a name there fails in ParseInteger.
            const auto id = static_cast<std::uint16_t>(ParseInteger(t.key, 0, 65534, "a menu item id"));
            items->push_back(ScenarioMenuItem{id, t.value, 0, false, {}});
        }
    }
    // The pointer leads into the scenario's vectors and is good only until a window or program is
    // added, so it must not be kept beyond the line.
    std::vector<ScenarioPopup>* MenuBarOf(const std::string& name) {
        for (ScenarioWindow& w : scenario.windows)
            if (w.name == name) return &w.menu;
        for (ScenarioProgram& p : scenario.programs)
            if (p.window.name == name) return &p.window.menu;
        // A window from an open event gets this far, since KnownName accepts it, but it is in
        // neither list.
        throw LineError{"menus belong to windows present at start and to programs"};
    }
    // The items of the pop-up that path (all but its last text) names; the latest of equal texts wins.
    std::vector<ScenarioMenuItem>* ExistingPopup(std::vector<ScenarioPopup>& bar,
                                                 const std::vector<std::string>& path) {
        // Searches from the end, so that with two pop-ups of the same text the lines extend the
        // newer one.
        auto top =
            std::find_if(bar.rbegin(), bar.rend(), [&](const ScenarioPopup& p) { return p.text == path[0]; });
        if (top == bar.rend()) throw LineError{"no pop-up \"" + path[0] + "\" on this menu bar yet"};
        std::vector<ScenarioMenuItem>* items = &top->items;
        // Walks down the middle texts only. For "File" "Recent" "Old" it runs once, for Recent,
        // and the items of Recent are returned so that Menu can add Old there. With two texts it
        // does not run.
        for (std::size_t k = 1; k + 1 < path.size(); ++k) {
            auto it = std::find_if(items->rbegin(), items->rend(),
                                   [&](const ScenarioMenuItem& m) { return m.popup && m.text == path[k]; });
            if (it == items->rend())
                throw LineError{"no pop-up \"" + path[k] + "\" in \"" + path[k - 1] + "\" yet"};
            items = &it->items;
        }
        return items;
    }
    std::uint16_t MenuStateWord(const Token& t) {
        const std::string u = Upper(t.value);
        if (u == "GRAYED") return MF_GRAYED;
        if (u == "DISABLED") return MF_DISABLED;
        throw LineError{"a menu item's state is grayed or disabled, not '" + t.raw + "'"};
    }

    void Program() {
        ScenarioProgram p;
        // The command also serves as the window name, so it must meet the rules of NewName.
        p.command = Upper(Arg(1));
        // The program's window goes by the program's name in later events.
        p.window = WindowFields(NewName(p.command), 2);
        // WindowFields accepts parent= and owner= for everyone, so they are refused here
        // afterwards.
        if (!p.window.parent.empty() || !p.window.owner.empty())
            throw LineError{"a program's window is top-level"};
        scenario.programs.push_back(std::move(p));
    }

    std::uint16_t Button(const Token& t) {
        const std::optional<std::uint16_t> b = BoxButtonByName(t.value);
        if (!b || t.quoted || !t.key.empty())
            throw LineError{"'" + t.raw + "' is not a button (OK, Cancel, Abort, Retry, Ignore, Yes, No)"};
        return *b;
    }
    void Answers() {
        if (tokens_.size() < 2) throw LineError{"answer needs at least one button"};
        // Each button becomes an answer of its own, with its line number: answer Yes No queues
        // two, taken in that order.
        for (std::size_t i = 1; i < tokens_.size(); ++i)
            scenario.boxAnswers.push_back({Button(tokens_[i]), number_});
    }
    // dialog OK ["text" ...] | dialog Cancel
    void Dialog() {
        if (tokens_.size() < 2) throw LineError{"dialog needs OK or Cancel"};
        DialogAnswer a;
        a.line = number_;
        const std::optional<std::uint16_t> b = BoxButtonByName(tokens_[1].value);
        // BoxButtonByName also knows buttons such as Retry, so the result is narrowed to OK and
        // Cancel.
        if (!b || (*b != IDOK && *b != IDCANCEL) || tokens_[1].quoted || !tokens_[1].key.empty())
            throw LineError{"a dialog is answered OK or Cancel, not '" + tokens_[1].raw + "'"};
        a.ok = *b == IDOK;
        // Texts go only with OK; anything after Cancel is a fault.
        if (!a.ok) NoMoreThan(2);
        for (std::size_t i = 2; i < tokens_.size(); ++i) {
            // An empty text "" is accepted, which allows a field to be answered with nothing.
            if (!tokens_[i].quoted || !tokens_[i].key.empty()) throw LineError{"a dialog's texts are quoted"};
            a.texts.push_back(tokens_[i].value);
        }
        scenario.dialogAnswers.push_back(std::move(a));
    }
    void Keys() {
        if (tokens_.size() < 2) throw LineError{"key needs at least one key"};
        for (std::size_t i = 1; i < tokens_.size(); ++i) {
            // The raw spelling is passed on because value has lost its quotes, and they matter:
            // "a" is a character, while Enter is the name of a key.
            std::optional<ScenarioKey> k = ParseScenarioKey(tokens_[i].raw);
            if (!k || !tokens_[i].key.empty()) throw LineError{"unknown key '" + tokens_[i].raw + "'"};
            scenario.keys.push_back(std::move(*k));
        }
    }

    // --- the outside system service, DDE servers, network shares, the end of the session ---
    // service yes|no [flags=N] [first=N] [second=N] [read=N]
    void Service() {
        // Called for its checks alone: it refuses a missing value or a field, so that tokens_[1]
        // can be used in the next statement.
        Arg(1);
        scenario.systemService = ParseYesNo(tokens_[1]);
        ScenarioService& sv = scenario.service;
        // Links each field name to the member it sets. The names must be in upper case, as
        // Tokenize stores keys. A bare word has an empty key, matches none of them and is refused.
        std::pair<std::string_view, std::uint16_t*> fields[] = {
            {"FLAGS", &sv.flags}, {"FIRST", &sv.first}, {"SECOND", &sv.second}, {"READ", &sv.read}};
        for (std::size_t i = 2; i < tokens_.size(); ++i) {
            const Token& t = tokens_[i];
            auto it = std::find_if(std::begin(fields), std::end(fields),
                                   [&](const auto& f) { return f.first == t.key; });
            if (it == std::end(fields) || t.quoted) throw LineError{"unexpected '" + t.raw + "'"};
            if (!scenario.systemService) throw LineError{"service no takes no settings"};
            *it->second = static_cast<std::uint16_t>(ParseInteger(t.value, 0, 65535, "a service value"));
        }
    }
    std::string QuotedText(std::size_t i, std::string_view what) {
        // at() would throw std::out_of_range, which ParseScenario does not catch. Callers must
        // therefore check the number of tokens first, as the handlers for dde, ddeitem and share
        // do.
        const Token& t = tokens_.at(i);
        if (!t.quoted || !t.key.empty() || t.value.empty())
            throw LineError{std::string(what) + " is a quoted, nonempty text"};
        return t.value;
    }
    // Both parts are matched without regard to case. The pointer is good until another topic is
    // added.
    ScenarioDdeTopic* FindTopic(const std::string& service, const std::string& topic) {
        for (ScenarioDdeTopic& d : scenario.ddeTopics)
            if (AnsiEqualIgnoringCase(d.service, service) && AnsiEqualIgnoringCase(d.topic, topic)) return &d;
        return nullptr;
    }
    // dde "SERVICE" "TOPIC" [refuses=execute,poke,request] [silent]
    void DdeTopic() {
        if (tokens_.size() < 3) throw LineError{"dde \"SERVICE\" \"TOPIC\" [refuses=...] [silent]"};
        ScenarioDdeTopic d;
        d.service = QuotedText(1, "the service");
        d.topic = QuotedText(2, "the topic");
        // Refusing doubles means that a ddeitem line can belong to one topic only.
        if (FindTopic(d.service, d.topic)) throw LineError{"that service and topic are declared already"};
        for (std::size_t i = 3; i < tokens_.size(); ++i) {
            const Token& t = tokens_[i];
            if (t.key.empty() && !t.quoted && Upper(t.value) == "SILENT")
                d.silent = true;
            else if (t.key == "REFUSES" && !t.quoted)
                Refusals(t.value, d);
            else
                throw LineError{"unexpected '" + t.raw + "'"};
        }
        scenario.ddeTopics.push_back(std::move(d));
    }
    void Refusals(std::string_view list, ScenarioDdeTopic& d) {
        while (!list.empty()) {
            // For execute,poke the comma is at 7: the first round reads EXECUTE and drops eight
            // characters, the second finds no comma, takes POKE and empties the list. substr with
            // npos as its length takes the whole rest.
            const std::size_t comma = list.find(',');
            const std::string u = Upper(list.substr(0, comma));
            if (u == "EXECUTE")
                d.refusesExecute = true;
            else if (u == "POKE")
                d.refusesPoke = true;
            else if (u == "REQUEST")
                d.refusesRequest = true;
            else
                throw LineError{"refuses= lists execute, poke and request"};
            list.remove_prefix(comma == std::string_view::npos ? list.size() : comma + 1);
        }
    }
    // ddeitem "SERVICE" "TOPIC" "ITEM" "VALUE"
    void DdeItem() {
        NoMoreThan(5);
        // The count is tested before QuotedText reads the tokens. The value is checked here
        // instead of there because it may be empty, while service, topic and item may not.
        if (tokens_.size() < 5 || !tokens_[4].quoted || !tokens_[4].key.empty())
            throw LineError{"ddeitem \"SERVICE\" \"TOPIC\" \"ITEM\" \"VALUE\""};
        ScenarioDdeTopic* d = FindTopic(QuotedText(1, "the service"), QuotedText(2, "the topic"));
        // The dde line must come before its items, since only topics read so far are searched.
        if (d == nullptr) throw LineError{"no dde line declares that service and topic"};
        d->items.emplace_back(QuotedText(3, "the item"), tokens_[4].value);
    }
    // share "\\SERVER\NAME" [password="..."] [openfiles]
    void Share() {
        if (tokens_.size() < 2) throw LineError{"share \"\\\\SERVER\\NAME\" [password=\"...\"] [openfiles]"};
        ScenarioShare sh;
        sh.resource = QuotedText(1, "the share");
        for (std::size_t i = 2; i < tokens_.size(); ++i) {
            const Token& t = tokens_[i];
            // openfiles counts only as a bare word and password only with a quoted value; anything
            // else is refused.
            if (t.key.empty() && !t.quoted && Upper(t.value) == "OPENFILES")
                sh.openFiles = true;
            else if (t.key == "PASSWORD" && t.quoted)
                sh.password = t.value;
            else
                throw LineError{"unexpected '" + t.raw + "'"};
        }
        scenario.shares.push_back(std::move(sh));
    }
    // exitwindows accept|refuse
    void ExitWindows() {
        const std::string u = Upper(Only(1));
        if (u != "ACCEPT" && u != "REFUSE") throw LineError{"exitwindows takes accept or refuse"};
        scenario.exitWindowsAccepted = u == "ACCEPT";
    }

    void At() {
        ScenarioEvent e;
        // The upper limit is 2 to the power of 40, far within the 64-bit field.
        e.at = static_cast<std::uint64_t>(ParseInteger(Arg(1), 0, 1LL << 40, "the moment"));
        const std::string action = Upper(Arg(2));
        // The events that need nothing but a window name, in the form at T close NAME. Those with
        // other arguments have their own branches below.
        static constexpr std::pair<std::string_view, ScenarioAction> kPlain[] = {
            {"CLOSE", ScenarioAction::Close},       {"MINIMIZE", ScenarioAction::Minimize},
            {"MAXIMIZE", ScenarioAction::Maximize}, {"RESTORE", ScenarioAction::Restore},
            {"HIDE", ScenarioAction::Hide},         {"SHOW", ScenarioAction::Show},
            {"ACTIVATE", ScenarioAction::Activate}};
        if (action == "BREAK") {
            NoMoreThan(3);
            e.action = ScenarioAction::Break;
        } else if (action == "OPEN") {
            e.action = ScenarioAction::Open;
            // The name is token 3 and the fields follow. Window registers the name, so later lines
            // can refer to this window although it is not there at the start.
            e.opened = Window(3);
            e.window = e.opened.name;
        } else if (action == "TITLE") {
            NoMoreThan(5);
            e.action = ScenarioAction::Title;
            e.window = KnownName(Arg(3));
            // The count is tested first, because NoMoreThan sets only an upper limit and
            // tokens_[4] may not exist.
            if (tokens_.size() < 5 || !tokens_[4].quoted) throw LineError{"at T title NAME \"text\""};
            e.text = tokens_[4].value;
        } else if (action == "SCREENSHOT") {
            // at T screenshot "FILE.png": a picture of the screen at that moment.
            e.action = ScenarioAction::Screenshot;
            e.text = QuotedOnly(3);
            if (e.text.empty()) throw LineError{"a screenshot needs a file name"};
        } else if (action == "MOVE") {
            e.action = ScenarioAction::Move;
            e.window = KnownName(Arg(3));
            // A rectangle has to be written without blanks, as 10,20,110,220, so that it stays one
            // token.
            e.rect = ParseRect(Only(4));
        } else {
            auto it = std::find_if(std::begin(kPlain), std::end(kPlain),
                                   [&](const auto& p) { return p.first == action; });
            if (it == std::end(kPlain)) throw LineError{"unknown event '" + tokens_[2].raw + "'"};
            e.action = it->second;
            e.window = KnownName(Only(3));
        }
        scenario.events.push_back(std::move(e));
    }
};

bool IsCommentOrBlank(std::string_view line) {
    // Skips the same blanks that Tokenize does, so a line that gets past this test yields at least
    // one token. A ; or # starts a comment only as the first character after the blanks; later in
    // the line it is ordinary text.
    const std::size_t i = line.find_first_not_of(" \t\r");
    return i == std::string_view::npos || line[i] == ';' || line[i] == '#';
}

}  // namespace

std::string ScenarioError::Describe() const {
    return line > 0 ? "scenario line " + std::to_string(line) + ": " + reason : "scenario: " + reason;
}

ScenarioResult ParseScenario(std::string_view text) {
    Parser parser;
    int number = 0;
    std::size_t pos = 0;
    // <= lets an empty text, or the empty piece after a final newline, run through once more as a
    // blank line. pos then becomes size + 1 and the loop ends. A last line without a newline is
    // read like the others.
    while (pos <= text.size()) {
        std::size_t end = text.find('\n', pos);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view line = text.substr(pos, end - pos);
        // Counted before blank and comment lines are skipped, so that the numbers agree with a
        // text editor.
        ++number;
        pos = end + 1;
        if (IsCommentOrBlank(line)) continue;
        try {
            std::vector<Token> tokens = Tokenize(line);
            // tokens[0] exists because blank lines were skipped above. A quoted text or a
            // name=value field cannot be a directive.
            if (!tokens[0].key.empty() || tokens[0].quoted) throw LineError{"a line begins with a directive"};
            parser.Line(std::move(tokens), number);
        } catch (const LineError& e) {
            // Returning at the first fault drops the partly filled parser, so the caller gets
            // either a complete scenario or an error.
            return ScenarioError{number, e.reason};
        }
    }
    parser.Finish();
    // scenario is a member, not a local variable, so without the move it would be copied.
    return std::move(parser.scenario);
}

ScenarioResult LoadScenarioFile(const std::string& path) {
    // Binary mode leaves line ends as they are in the file. A carriage return before the newline
    // does no harm, as Tokenize treats it as a blank outside quotes.
    std::ifstream in(path, std::ios::binary);
    if (!in) return ScenarioError{0, "cannot open " + path};
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) return ScenarioError{0, "cannot read " + path};
    return ParseScenario(text.str());
}

}  // namespace qv
