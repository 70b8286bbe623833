// tovra::Gravity: where a dialog sits on the design screen. x is always 320; each dialog kind
// maps the value to its y (a message dialog: 1 gives 350, 2 gives 170, 3 gives 640, any other
// value 410).
#pragma once

namespace tovra {

enum Gravity : int {};

}  // namespace tovra
