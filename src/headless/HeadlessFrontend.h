// A frontend without a device, for tests and benchmarks: keys come from a
// script, every presented frame is counted (and the last one kept), and when
// the script runs out the run ends, so a scripted run can never hang.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "console/Frontend.h"
#include "console/Screen.h"

namespace wellrun {

// Exit status of a run whose key script ran out.
constexpr int ScriptEndStatus = 254;

class HeadlessFrontend : public Frontend {
 public:
  HeadlessFrontend() = default;

  // Queues keys: each character of the text as one key.
  void Type(std::string_view text);
  // Queues a line of text followed by Enter.
  void TypeLine(std::string_view text);
  // Queues one key (extended keys are two characters).
  void Key(const std::string& key);

  std::size_t KeysLeft() const { return keys_.size(); }
  int Presents() const { return presents_; }
  int GraphicsPresents() const { return graphicsPresents_; }
  // The text screen as it was last presented, and every presented screen in order.
  const Screen& LastScreen() const { return frames_.back(); }
  const std::vector<Screen>& Frames() const { return frames_; }
  // A function called with every presented picture, for tests that look at
  // a chart's pixels while it waits for its key.
  std::function<void(const Screen&, const Graphics*)> onPresent;
  // Off for long benchmark runs: then only the last presented screen is kept.
  bool keepFrames = true;

  void Present(const Screen& text, const Graphics* graphics) override;
  std::string ReadKey(int timeoutMs) override;

 private:
  std::deque<std::string> keys_;
  std::vector<Screen> frames_;
  int presents_ = 0;
  int graphicsPresents_ = 0;
};

}  // namespace wellrun
