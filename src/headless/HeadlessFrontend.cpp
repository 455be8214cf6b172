/*
 * Feeds scripted keys to the program one at a time and records each presented screen. When the
 * queue is empty, ReadKey throws ProgramEnd with ScriptEndStatus.
 */
#include "headless/HeadlessFrontend.h"

#include "base/Failure.h"

namespace wellrun {

void HeadlessFrontend::Type(std::string_view text) {
  for (char ch : text) keys_.emplace_back(1, ch);
}

void HeadlessFrontend::TypeLine(std::string_view text) {
  Type(text);
  keys_.push_back(Keys::Enter);
}

void HeadlessFrontend::Key(const std::string& key) { keys_.push_back(key); }

void HeadlessFrontend::Present(const Screen& text, const Graphics* graphics) {
  ++presents_;
  if (graphics != nullptr) ++graphicsPresents_;
  // With keepFrames off, the previous frame is dropped first, so frames_ holds exactly one screen
  // and LastScreen still works.
  if (!keepFrames && !frames_.empty()) frames_.pop_back();
  frames_.push_back(text);
  if (onPresent) onPresent(text, graphics);
}

std::string HeadlessFrontend::ReadKey(int /*timeoutMs*/) {
  if (keys_.empty()) throw ProgramEnd{ScriptEndStatus};
  std::string key = std::move(keys_.front());
  keys_.pop_front();
  return key;
}

}  // namespace wellrun
