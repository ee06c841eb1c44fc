// What the parser learned of one statement's text (core/line_plan.h learns and uses it): its
// form, an integer assignment's target and value, a command's number and the arguments whose kind
// and extent cannot change from run to run. A plan holds only what follows from the text.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "state/int_plan.h"
#include "state/string_plan.h"

namespace qv {

enum class LineForm : std::uint8_t {
    Unread,     // not parsed yet
    Nop,        // blank, comment or label
    Unknown,    // a command word that is not in the table
    IntAssign,  // #X or !X = an expression of IntPlan's form
    StrAssign,  // $X = an expression of StringPlan's form
    Assign,     // a letter variable = any other value, evaluated afresh
    Command,    // a command; its first arguments planned
    Generic,    // parsed afresh each time
};

enum class ArgPlanKind : std::uint8_t {
    Int,     // an expression of IntPlan's form (a failure, a division by zero, parses afresh)
    Word,    // a bare word no evaluator can take: no sigil, quote, digit or keyword at its start
    String,  // a quoted literal with no & after it
    Handle,  // @X
    Parsed,  // any other: parsed afresh; while it ends where it ended before, the plans after it hold
};

struct ArgPlan {
    ArgPlanKind kind = ArgPlanKind::Word;
    std::uint16_t offset = 0;  // where the argument begins in the statement
    std::uint16_t length = 0;  // a word's length
    std::uint16_t next = 0;    // where the next argument began when the plan was learned (Parsed)
    std::uint16_t varType = 0;
    std::uint16_t varIndex = 0;
    IntPlan expr;
    std::string literal;
};

struct LinePlan {
    LineForm form = LineForm::Unread;
    // IntAssign and Assign.
    std::uint16_t targetType = 0;
    std::uint16_t targetIndex = 0;
    std::uint16_t valueAt = 0;  // Assign: where the value begins
    IntPlan value;
    std::unique_ptr<StringPlan> text;  // StrAssign (held apart: most lines have none)
    // Command.
    std::int16_t command = 0;
    std::vector<ArgPlan> args;  // every argument, in order
    std::uint16_t restAt = 0;   // the entry after the last argument (POS_END, or IF's command)
    // What IF's condition learned of the words that are fixed in this text (flow.cpp), -2 until
    // learned: the operator of a number condition (argument 1; its index, or -1 for none), and
    // for arguments 1 and 3 whether the word is THEN (1 or 0).
    std::int8_t ifOperator = -2;
    std::int8_t ifThen[4] = {-2, -2, -2, -2};
    // GOTO whose label is its planned word: the line the label names, found at its first run (-1
    // until then). The plan lives no longer than the script text the label index was made from.
    std::int32_t gotoLine = -1;
    // The plan of IF's command, the text from nestedOffset on.
    std::uint16_t nestedOffset = 0;
    std::unique_ptr<LinePlan> nested;
};

}  // namespace qv
