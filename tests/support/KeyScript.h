// What a user types in a scenario, written as a list of entries, so that runs
// which share a shape can be the rows of one table. An entry is a line typed
// and ended with Enter ("" is Enter alone), unless it is marked:
//   "[keys]"   the characters typed as keys without Enter: "[31]" is 3 then 1
//   "<Name>"   one named key: <Enter> <Esc> <Tab> <ShiftTab> <Backspace>
//              <Break> (Ctrl+C) <Up> <Down> <Left> <Right>
#pragma once

#include <string>
#include <vector>

#include "headless/HeadlessFrontend.h"

namespace wellrun::testing {

using KeyScript = std::vector<std::string>;

// Queues the script's keys on the frontend, after any queued before.
void Queue(HeadlessFrontend& keys, const KeyScript& script);

// The scripts joined, in order: a start, the steps of a case, an end.
KeyScript Join(std::initializer_list<KeyScript> parts);

}  // namespace wellrun::testing
