#pragma once
// Locale-independent reading of a leading decimal number, for values the game keeps as text
// (tween property texts, master-data columns). Unlike strtof it never looks at the process
// locale, so a decimal point is always ".".

#include <string_view>

namespace engine {

// Reads the number at the start of the text: leading white space is skipped, then an optional
// "+" or "-", then a decimal number in fixed or exponent form (or "inf"/"nan"). Whatever follows
// is ignored. A text that starts with no number gives 0. Values beyond the float range give an
// infinity of the right sign; values too small for it give 0.
float toFloat(std::string_view text);

// The same reading in double precision.
double toDouble(std::string_view text);

}  // namespace engine
