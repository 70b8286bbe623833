// The desktop host's entry to the developer test scenes, looked up by name in the road library
// (present only in builds with the test scenes). Main thread only.
#pragma once

extern "C" {
// Pushes the named test scene ("StateTestScene" when null or empty; also "BattleTestScene",
// "EffectsTestScene", "DungeonTestScene", "RoomTestScene", "AvatarTestScene", "EnemyTestScene",
// "LocalNotificationTestScene", "UserInfoSyncTestScene") over the running scene, so that the
// scene's own pop returns to it; the sync scene gets its "Sync start" tapped at once. Returns
// one line on what it pushed, or why it did not.
const char* tovra_host_open_debug_menu(const char* scene);
// The master tables the sync test state on top installed, space-separated ("" when that state
// is not on top).
const char* tovra_host_sync_test_installed();
}
