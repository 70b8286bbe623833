// The desktop host's start-up step for master data, looked up by name in the road library:
// writes the sample master data into the package's "master_data/" folder (where the packaged
// tables live), installs it as the title flow's full install does (which also makes the store
// the text helpers' source), and describes the tables. Main thread; the text is held until
// the next call.
#pragma once

extern "C" {
// "85 tables, N rows" followed by one line per table ("  game_text 53"), or a line that says
// why nothing was installed.
const char* tovra_host_install_sample_master_data();
// Before the install: the sample's variant whose floor-entry table prices each potion taken
// into the own tower at `potionCoins`; 0 (the default) leaves the sample as it is.
void tovra_host_price_sample_own_tower(int potionCoins);
// Before the install: the sample's variant whose own tower pays `coinsPerTurn` coins for each
// turn a cleared run has left; 0 (the default) leaves the sample's configuration without one.
void tovra_host_turn_bonus_sample_own_tower(int coinsPerTurn);
}
