/*
 * Gives tests a way into the single KitState that the kit works on. Script writes the declarations
 * that loading code looks up, so they have to be in place before the load; Recorder appends the
 * kit's calls to a log and filters it.
 */
#include "platform/audio/AudioTesting.h"

#include "platform/audio/KitState.h"

namespace audio::testing {

namespace {
constexpr size_t kMaxEntries = 200000;
}  // namespace

void Script::bank(const std::string& path, bool failed) { detail::state().scriptedBanks[path] = failed; }

void Script::bankSound(const std::string& name, SoundScript script) {
    detail::state().scriptedBankSounds[name] = script;
}

void Script::stream(const std::string& path, SoundScript script) {
    detail::state().scriptedStreams[path] = script;
}

void Script::setInterrupted(bool interrupted) { detail::state().interrupted = interrupted; }

// Only declarations and the interruption flag go; the log, the update count and live sounds and
// banks stay.
void Script::reset() {
    detail::KitState& s = detail::state();
    s.scriptedBanks.clear();
    s.scriptedBankSounds.clear();
    s.scriptedStreams.clear();
    s.interrupted = false;
}

std::vector<Entry> Recorder::entries() { return detail::state().entries; }

void Recorder::clear() { detail::state().entries.clear(); }

namespace {
bool endsWith(const std::string& text, const std::string& suffix) {
    // The size test comes first because the unsigned subtraction would wrap for a suffix longer
    // than the text.
    return text.size() >= suffix.size() && text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}
}  // namespace

std::vector<Entry> Recorder::of(const std::string& op, const std::string& nameSuffix) {
    std::vector<Entry> out;
    for (const Entry& e : detail::state().entries) {
        if (e.op == op && endsWith(e.name, nameSuffix)) out.push_back(e);
    }
    return out;
}

std::vector<double> Recorder::volumes(const std::string& nameSuffix) {
    std::vector<double> out;
    for (const Entry& e : of("volume", nameSuffix)) out.push_back(e.value);
    return out;
}

void Recorder::record(const std::string& op, int id, const std::string& name, double value) {
    // With 200,000 entries present, the first 100,000 are erased and the new one makes 100,001, so
    // positions in the log are not stable.
    detail::KitState& s = detail::state();
    // A long run (the desktop host) keeps the newer half once the log grows large.
    if (s.entries.size() >= kMaxEntries) s.entries.erase(s.entries.begin(), s.entries.begin() + kMaxEntries / 2);
    // Kit::update raises the count before recording, so a volume entry carries the number of its
    // own update.
    s.entries.push_back(Entry{op, id, name, value, s.updates});
}

int liveSoundCount() { return static_cast<int>(detail::state().sounds.size()); }

int liveBankCount() { return static_cast<int>(detail::state().banks.size()); }

uint64_t updateCount() { return detail::state().updates; }

}  // namespace audio::testing
