// Finds where an escape sequence read from the terminal ends, byte by byte.
// The one reader of sequences for both the terminal's answers at start-up
// and the keys typed later, so both stop at the same place with one limit.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace wellrun {

// Longer sequences are neither keys nor answers to the program's questions:
// the bounds keep a stray introducer from swallowing the input after it.
inline constexpr std::size_t MaxControlSequenceLength = 256;
inline constexpr std::size_t MaxStringSequenceLength = 4096;

// What kind of sequence follows Esc: a control sequence (ESC [), an SS3 key
// (ESC O and one byte), a string (ESC _, ESC P, ESC ], ESC ^ or ESC X, ended
// by ESC \ or BEL), or any other character (Alt with that key).
enum class EscapeKind { Unknown, Control, Ss3, String, Alt };

class EscapeScanner {
 public:
  enum class Step {
    More,    // the byte belongs to the sequence, which goes on
    Done,    // the byte ends the sequence
    Broken,  // the byte cannot belong to it: the sequence ended before it
  };

  // Esc has been read: a new sequence begins.
  void Begin();
  Step Feed(char byte);

  // Inside a sequence, waiting for more of it.
  bool InSequence() const { return inSequence_; }
  EscapeKind Kind() const { return kind_; }
  // What followed Esc: after Done the whole sequence, its final byte
  // included but a string's terminator left out; after Broken what came
  // before the breaking byte.
  std::string_view Sequence() const { return sequence_; }
  // After Broken: the input to read afresh, the breaking byte (after the
  // Esc that cut a string short, which begins a sequence of its own).
  std::string_view Leftover() const { return leftover_; }

 private:
  Step End(Step step);

  bool inSequence_ = false;
  bool escapeInString_ = false;
  EscapeKind kind_ = EscapeKind::Unknown;
  std::string sequence_;
  std::string leftover_;
};

}  // namespace wellrun
