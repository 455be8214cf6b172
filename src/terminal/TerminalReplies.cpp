/*
 * Splits what the terminal sends back into answers to the start-up questions and other bytes. Feed
 * passes each byte to Byte, which lets the EscapeScanner collect escape sequences. A finished
 * control sequence goes to EndControl and a finished string sequence to EndString, and both record
 * what they learn in abilities_. Plain bytes and the sequences of keys are appended to other_
 * until TakeOtherBytes swaps them out.
 */
#include "terminal/TerminalReplies.h"

#include <algorithm>

namespace wellrun {
namespace {

constexpr char EscByte = '\x1b';

// The key=value list of a graphics answer holds i=31.
bool HasQueryId(std::string_view keys) {
  std::size_t start = 0;
  // Using <= also checks an empty last field after a trailing comma; the loop ends once start
  // passes the end.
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
      // An empty field counts as 0, so "1;;2" gives 1, 0, 2.
      numbers.push_back(static_cast<int>(value));
      value = 0;
    } else if (c >= '0' && c <= '9') {
      // The clamp keeps the int cast from overflowing, so "99999999" becomes 1000000.
      value = std::min(value * 10 + (c - '0'), 1'000'000L);
    } else {
      if (wellFormed != nullptr) *wellFormed = false;
      // Any other character voids the whole list.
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

void ReplyParser::Byte(char byte) {
  if (!scanner_.InSequence()) {
    if (byte == EscByte) {
      scanner_.Begin();
    } else {
      other_ += byte;
    }
    return;
  }
  switch (scanner_.Feed(byte)) {
    case EscapeScanner::Step::More: return;
    case EscapeScanner::Step::Done:
      if (scanner_.Kind() == EscapeKind::Control) {
        EndControl(scanner_.Sequence());
      } else if (scanner_.Kind() == EscapeKind::String) {
        EndString(scanner_.Sequence());
      } else {
        // Alt with a key, or a key's SS3 sequence.
        other_ += EscByte;
        other_ += scanner_.Sequence();
      }
      return;
    case EscapeScanner::Step::Broken: {
      // A string cut short is an answer, dropped; anything else was typed
      // (a lone Esc, a control sequence broken by a key).
      if (scanner_.Kind() != EscapeKind::String) {
        other_ += EscByte;
        other_ += scanner_.Sequence();
      }
      // The leftover is copied first because feeding it back through Byte drives scanner_ again.
      const std::string leftover(scanner_.Leftover());
      for (char next : leftover) Byte(next);
      return;
    }
  }
}

void ReplyParser::EndControl(std::string_view sequence) {
  // [ parameters final
  const char final = sequence.back();
  // The sequence is '[' then parameters then the final byte, so "[?62;4c" gives parameters "?62;4"
  // and final 'c'.
  const std::string_view parameters = sequence.substr(1, sequence.size() - 2);
  const bool privateMarker =
      !parameters.empty() && (parameters[0] == '?' || parameters[0] == '>' || parameters[0] == '=');
  // A sequence with no private marker whose final byte is not 't' is a typed key, so it is kept
  // with its Esc.
  if (!privateMarker && final != 't') {
    // A key: arrows, function keys and the like.
    other_ += EscByte;
    other_ += sequence;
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
    // For "?1;0;256S" the numbers are 1, 0, 256, giving 256 colour registers.
    if (numbers[0] == 1) abilities_.colourRegisters = numbers[2];
    if (numbers[0] == 2 && numbers.size() >= 4) {
      abilities_.sixelMaxWidth = numbers[2];
      abilities_.sixelMaxHeight = numbers[3];
    }
  } else if (wellFormed && !privateMarker && final == 't' && numbers.size() == 3 &&
             numbers[0] == 6) {
    // For "[6;20;10t" the cell is 20 pixels high and 10 wide.
    abilities_.cellHeight = numbers[1];
    abilities_.cellWidth = numbers[2];
  }
}

void ReplyParser::EndString(std::string_view sequence) {
  // _ G keys ; message
  if (sequence.starts_with("_G")) {
    // The body is keys, then ';', then the message, as in "i=31;OK".
    const std::string_view body = sequence.substr(2);
    const std::size_t semicolon = body.find(';');
    if (semicolon != std::string_view::npos && HasQueryId(body.substr(0, semicolon)) &&
        body.substr(semicolon + 1) == "OK") {
      abilities_.kittyGraphics = true;
    }
  } else if (sequence.starts_with("P>|")) {
    // Whatever follows "P>|" is kept as the name, unchanged.
    abilities_.terminalName = std::string(sequence.substr(3));
  }
}

}  // namespace wellrun
