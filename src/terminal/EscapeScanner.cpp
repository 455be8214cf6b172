/*
 * Splits the bytes that follow an Esc into one sequence, one Feed call per byte. Begin clears the
 * state, the first byte picks the kind, and each kind has its own rule for the byte that ends it.
 * End clears only inSequence_, so Kind and Sequence stay readable after Done or Broken until the
 * next Begin. A byte that cannot belong is kept in leftover_ for the caller to read again.
 */
#include "terminal/EscapeScanner.h"

namespace wellrun {
namespace {

constexpr char EscByte = '\x1b';
constexpr char BelByte = '\x07';

bool IsStringIntroducer(char byte) {
  return byte == '_' || byte == 'P' || byte == ']' || byte == '^' || byte == 'X';
}

}  // namespace

void EscapeScanner::Begin() {
  inSequence_ = true;
  escapeInString_ = false;
  kind_ = EscapeKind::Unknown;
  sequence_.clear();
  leftover_.clear();
}

EscapeScanner::Step EscapeScanner::End(Step step) {
  inSequence_ = false;
  return step;
}

EscapeScanner::Step EscapeScanner::Feed(char byte) {
  const auto code = static_cast<unsigned char>(byte);
  if (!inSequence_) {  // fed after the sequence ended: not part of it
    leftover_.assign(1, byte);
    return Step::Broken;
  }
  switch (kind_) {
    case EscapeKind::Unknown:
      // Esc Esc: the first Esc stands alone with an empty sequence, and the second is handed back
      // to start a new one.
      if (byte == EscByte) {  // Esc on its own, then another one
        leftover_.assign(1, byte);
        return End(Step::Broken);
      }
      sequence_.push_back(byte);
      if (byte == '[') {
        kind_ = EscapeKind::Control;
      } else if (byte == 'O') {
        kind_ = EscapeKind::Ss3;
      } else if (IsStringIntroducer(byte)) {
        kind_ = EscapeKind::String;
      } else {
        // Any other byte is a whole Alt key: ESC a gives Done with the sequence "a".
        kind_ = EscapeKind::Alt;
        return End(Step::Done);
      }
      return Step::More;

    case EscapeKind::Control:
      // Parameter and intermediate bytes, then one final byte.
      if (code >= 0x20 && code <= 0x3F && sequence_.size() < MaxControlSequenceLength) {
        sequence_.push_back(byte);
        return Step::More;
      }
      // Once the length bound is reached, a further parameter byte fails this test as well, so the
      // sequence breaks. "[1;5A" ends at A.
      if (code >= 0x40 && code <= 0x7E) {
        sequence_.push_back(byte);
        return End(Step::Done);
      }
      leftover_.assign(1, byte);
      return End(Step::Broken);

    case EscapeKind::Ss3:
      // SS3 takes any one byte from 0x20 up, as in "OA"; a control byte breaks it instead.
      if (code < 0x20) {
        leftover_.assign(1, byte);
        return End(Step::Broken);
      }
      sequence_.push_back(byte);
      return End(Step::Done);

    case EscapeKind::String:
      if (escapeInString_) {
        if (byte == '\\') return End(Step::Done);
        // An Esc that does not end the string begins the next sequence.
        leftover_ = {EscByte, byte};
        return End(Step::Broken);
      }
      if (byte == EscByte) {
        escapeInString_ = true;
        return Step::More;
      }
      if (byte == BelByte) return End(Step::Done);
      if (sequence_.size() >= MaxStringSequenceLength) {
        leftover_.assign(1, byte);
        return End(Step::Broken);
      }
      sequence_.push_back(byte);
      return Step::More;

    case EscapeKind::Alt: break;
  }
  leftover_.assign(1, byte);
  return End(Step::Broken);
}

}  // namespace wellrun
