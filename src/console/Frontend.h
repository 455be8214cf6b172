// What a device does for the console: show it and hand it keys. The terminal
// frontend and the headless one used by tests and benchmarks implement it.
#pragma once

#include <string>

namespace wellrun {

class Screen;
class Graphics;

// Keys are strings as the keyboard poll gives them: one character, or for an
// extended key two characters, code 0 and the scan code.
namespace Keys {
inline const std::string Enter = "\r";
inline const std::string Escape = "\x1b";
inline const std::string Tab = "\t";
inline const std::string Backspace = "\b";
inline const std::string Break = "\x03";          // Ctrl+C, the PC's Ctrl+Break
inline const std::string Up{'\0', 'H'};           // scan code 72
inline const std::string Down{'\0', 'P'};         // 80
inline const std::string Left{'\0', 'K'};         // 75
inline const std::string Right{'\0', 'M'};        // 77
inline const std::string ShiftTab{'\0', '\x0f'};  // 15
}  // namespace Keys

class Frontend {
 public:
  virtual ~Frontend() = default;

  // Shows the console as it stands: the text screen, or, while a graphics mode
  // is set, its frame (graphics is then not null; the screen holds the text
  // grid of that mode). Called only when the program is about to wait for a key.
  virtual void Present(const Screen& text, const Graphics* graphics) = 0;

  // The next key, waiting at most timeoutMs milliseconds (negative: as long as
  // it takes). An empty string when none came in time.
  virtual std::string ReadKey(int timeoutMs) = 0;
};

}  // namespace wellrun
