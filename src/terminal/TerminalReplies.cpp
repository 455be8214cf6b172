#include "terminal/TerminalReplies.h"

#include <algorithm>

namespace wellrun {
namespace {

constexpr char EscByte = '\x1b';
constexpr char BelByte = '\x07';
// Longer sequences are not answers to these questions; the bounds keep a
// stray introducer from swallowing the keys that follow it.
constexpr std::size_t MaxControlLength = 64;
constexpr std::size_t MaxStringLength = 4096;

bool IsStringIntroducer(char byte) {
  return byte == '_' || byte == 'P' || byte == ']' || byte == '^' || byte == 'X';
}

// The key=value list of a graphics answer holds i=31.
bool HasQueryId(std::string_view keys) {
  std::size_t start = 0;
  while (start <= keys.size()) {
    std::size_t end = keys.find(',', start);
    if (end == std::string_view::npos) end = keys.size();
    if (keys.substr(start, end - start) == "i=31") return true;
    start = end + 1;
  }
  return false;
}

}  // namespace

std::vector<int> ParameterNumbers(std::string_view parameters, bool* wellFormed) {
  std::vector<int> numbers;
  if (wellFormed != nullptr) *wellFormed = true;
  if (parameters.empty()) return numbers;
  long value = 0;
  for (char c : parameters) {
    if (c == ';') {
      numbers.push_back(static_cast<int>(value));
      value = 0;
    } else if (c >= '0' && c <= '9') {
      value = std::min(value * 10 + (c - '0'), 1'000'000L);
    } else {
      if (wellFormed != nullptr) *wellFormed = false;
      return {};
    }
  }
  numbers.push_back(static_cast<int>(value));
  return numbers;
}

void ReplyParser::Feed(std::string_view bytes) {
  for (char byte : bytes) Byte(byte);
}

std::string ReplyParser::TakeOtherBytes() {
  std::string taken;
  taken.swap(other_);
  return taken;
}

// A sequence that turned out not to be an answer goes on as typed input.
void ReplyParser::Abandon() {
  other_ += sequence_;
  sequence_.clear();
  state_ = State::Ground;
}

void ReplyParser::Byte(char byte) {
  switch (state_) {
    case State::Ground:
      if (byte == EscByte) {
        sequence_.assign(1, EscByte);
        state_ = State::Escape;
      } else {
        other_ += byte;
      }
      return;

    case State::Escape:
      if (byte == EscByte) {  // Esc typed on its own, then another sequence
        other_ += EscByte;
        return;
      }
      sequence_ += byte;
      if (byte == '[') {
        state_ = State::Control;
      } else if (IsStringIntroducer(byte)) {
        state_ = State::String;
      } else {
        Abandon();  // Alt with a key, or the start of a key's SS3 sequence
      }
      return;

    case State::Control: {
      const auto code = static_cast<unsigned char>(byte);
      if (code >= 0x20 && code <= 0x3F && sequence_.size() < MaxControlLength) {
        sequence_ += byte;
      } else if (code >= 0x40 && code <= 0x7E) {
        sequence_ += byte;
        EndControl(byte);
      } else {
        // Not a well-formed control sequence: what came so far is input,
        // and the byte that broke it is read afresh.
        Abandon();
        Byte(byte);
      }
      return;
    }

    case State::String:
      if (byte == EscByte) {
        state_ = State::StringEscape;
      } else if (byte == BelByte) {
        EndString();
      } else if (sequence_.size() >= MaxStringLength) {
        sequence_.clear();  // an answer that never ends: dropped
        state_ = State::Ground;
      } else {
        sequence_ += byte;
      }
      return;

    case State::StringEscape:
      if (byte == '\\') {
        EndString();
      } else {
        // An escape inside a string ends it unfinished; the escape starts
        // the next sequence.
        sequence_.assign(1, EscByte);
        state_ = State::Escape;
        Byte(byte);
      }
      return;
  }
}

void ReplyParser::EndControl(char final) {
  // ESC [ parameters final
  std::string_view parameters(sequence_);
  parameters = parameters.substr(2, parameters.size() - 3);
  const bool privateMarker =
      !parameters.empty() && (parameters[0] == '?' || parameters[0] == '>' || parameters[0] == '=');
  if (!privateMarker && final != 't') {
    Abandon();  // a key: arrows, function keys and the like
    return;
  }
  bool wellFormed = false;
  const std::vector<int> numbers =
      ParameterNumbers(privateMarker ? parameters.substr(1) : parameters, &wellFormed);
  if (wellFormed && parameters[0] == '?' && final == 'c') {
    abilities_.answered = true;
    // The first number is the conformance level; the attributes follow.
    for (std::size_t i = 1; i < numbers.size(); ++i) {
      if (numbers[i] == 4) abilities_.sixel = true;
    }
  } else if (wellFormed && parameters[0] == '?' && final == 'S' && numbers.size() >= 3 &&
             numbers[1] == 0) {
    if (numbers[0] == 1) abilities_.colourRegisters = numbers[2];
    if (numbers[0] == 2 && numbers.size() >= 4) {
      abilities_.sixelMaxWidth = numbers[2];
      abilities_.sixelMaxHeight = numbers[3];
    }
  } else if (wellFormed && !privateMarker && final == 't' && numbers.size() == 3 &&
             numbers[0] == 6) {
    abilities_.cellHeight = numbers[1];
    abilities_.cellWidth = numbers[2];
  }
  sequence_.clear();
  state_ = State::Ground;
}

void ReplyParser::EndString() {
  // ESC _ G keys ; message  (the terminator is not kept)
  const std::string_view text(sequence_);
  if (text.starts_with("\x1b_G")) {
    const std::string_view body = text.substr(3);
    const std::size_t semicolon = body.find(';');
    if (semicolon != std::string_view::npos && HasQueryId(body.substr(0, semicolon)) &&
        body.substr(semicolon + 1) == "OK") {
      abilities_.kittyGraphics = true;
    }
  }
  sequence_.clear();
  state_ = State::Ground;
}

}  // namespace wellrun
