#pragma once
// The game killed at a point of its settings store's history, then started again on the same
// profile. A reference run plays the long game (tests/scenarios/long-game.txt) to its end and
// records every point where a kill can land: right after a commit, and after the k-th write of a
// transaction before its commit. A kill run plays the same game in a child process and kills it
// (SIGKILL) at one of those points; a restart, another child, launches the game on what is left and
// goes to the map, which credits the purchases still pending. The game is deterministic (fixed seed,
// fixed wall clock, the virtual frame clock), so the kill run reaches exactly the point the reference
// recorded.
//
// Each child is a fork of the test process that runs the game as build/bin/solitaire would
// (app::launch with --headless --script -), with the script's lines handed to the runner one at a
// time so the test knows when each line, a host's report among them, has returned. The kill is armed
// through the settings store's observer, which only tests set.

#include <map>
#include <string>
#include <vector>

namespace kill_test {

// Every row of the settings table.
using ProfileTable = std::map<std::string, double>;

struct KillPoint {
    bool insideTransaction = false;  // after a write of a transaction, before its commit
    // Inside a transaction, that write's place in it, from 1; at a commit, the transaction's
    // writes, 0 for a write of its own.
    int writeIndex = 0;
    std::string key;     // the last write's key
    int scriptLine = 0;  // the script line that was running
    // The commits made up to this point: what a kill here must leave is states[committed].
    size_t committed = 0;

    std::string describe() const;
};

struct PurchaseReport {
    int product = 0;
    // The points the game had passed when the host's call returned: a kill at any later point must
    // keep the purchase.
    size_t acknowledgedAfter = 0;
};

struct ReferenceRun {
    int exitCode = -1;
    std::vector<KillPoint> points;
    std::vector<ProfileTable> states;       // states[0] the fresh profile, states[c] after the c-th commit
    std::vector<PurchaseReport> purchases;  // in the order the script reports them
};

// The long game, played from a fresh profile without a kill.
ReferenceRun recordReferenceRun();

// What one kill and its restart came to: empty when every check held, else what failed.
struct KillOutcome {
    bool restarted = false;  // the kill landed and the restart ran
    std::vector<std::string> failures;
};

// Kills the long game at points[index] on a fresh profile, starts it again and checks what it kept.
KillOutcome killAndRestart(const ReferenceRun& reference, size_t index);

// The sample the test command runs: every `stride`-th point from an offset drawn with `seed`, and
// every point of the transactions that open the star chest or credit a purchase. Sorted, each once.
std::vector<size_t> samplePoints(const ReferenceRun& reference, size_t stride, unsigned seed);

// The points from each host's report up to the commit that stores it or credits it: a test of their
// own, since until the game stores a report before the host's call returns, these are the points
// that lose it.
std::vector<size_t> pointsAfterPurchaseReports(const ReferenceRun& reference);

// Checks of the reference run itself: the script ran to its end, every purchase was credited, and
// no state broke a bound or lowered a level's stars.
std::vector<std::string> checkReferenceRun(const ReferenceRun& reference);

}  // namespace kill_test
