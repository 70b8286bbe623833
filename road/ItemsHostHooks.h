// The desktop host's road through the equipment sheet, looked up by name in the road library.
// Main thread only.
#pragma once

extern "C" {
// Opens the signed-in player's home sheet over the running scene, opens its right-hand list and
// chooses the first weapon listed there, which sends "equipment/set"; once the server has
// confirmed it, the list closes and the sheet shows the weapon. Returns one line on what it
// did, or why it could not.
const char* tovra_host_open_equipment();
// One line on the sheet now on top: the user item id in its right hand ("empty" when none), or
// that no sheet is on top.
const char* tovra_host_describe_equipment();
}
