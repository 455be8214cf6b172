// Reads the terminal's answers to the start-up questions about pixel
// pictures out of the bytes it sends back, in whatever pieces they arrive,
// and keeps apart the bytes that are not answers (keys typed meanwhile).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "terminal/EscapeScanner.h"

namespace wellrun {

// What the answers told about the terminal. Zero means "not said".
struct TerminalAbilities {
  bool answered = false;       // the device attributes came back: all answers are in
  bool kittyGraphics = false;  // the graphics query was answered OK
  bool sixel = false;          // the device attributes list sixel graphics (4)
  int sixelMaxWidth = 0;       // the sixel geometry, in pixels
  int sixelMaxHeight = 0;
  int colourRegisters = 0;  // sixel colour registers
  int cellWidth = 0;        // one character cell, in pixels
  int cellHeight = 0;
  std::string terminalName;  // the name and version the terminal gave, as sent
  bool operator==(const TerminalAbilities&) const = default;
};

// The questions, in the order they are sent: the graphics query (id 31), the
// sixel colour registers and geometry, the cell size in pixels, the
// terminal's name and version, and last the primary device attributes,
// which every terminal answers, so their answer marks the end of all others.
inline constexpr std::string_view TerminalQuestions =
    "\x1b_Gi=31,s=1,v=1,a=q,t=d,f=24;AAAA\x1b\\"
    "\x1b[?1;1;0S"
    "\x1b[?2;1;0S"
    "\x1b[16t"
    "\x1b[>q"
    "\x1b[c";

// Feeds on the bytes read from the terminal. Recognised answers:
//   ESC _ G i=31 ; OK ESC \          graphics protocol present
//   CSI ? level ; attr ; ... c       device attributes, sixel when an attr is 4
//   CSI ? 1 ; 0 ; registers S        sixel colour registers
//   CSI ? 2 ; 0 ; width ; height S   sixel geometry
//   CSI 6 ; height ; width t         cell size in pixels
//   ESC P > | name ESC \             the terminal's name and version
// Every other string sequence (ESC _, ESC P, ESC ], ESC ^, ESC X up to ST
// or BEL) and every control sequence with a private marker (? > =) or the
// final byte t is an answer too and is dropped. Anything else, keys with
// their escape sequences included, is kept in order as other bytes.
class ReplyParser {
 public:
  void Feed(std::string_view bytes);

  const TerminalAbilities& Abilities() const { return abilities_; }
  // The device attributes have come: nothing more is to be waited for.
  bool Finished() const { return abilities_.answered; }
  // Part of a sequence has been read and the rest is still to come.
  bool InSequence() const { return scanner_.InSequence(); }
  // The bytes that were not answers, since the last call.
  std::string TakeOtherBytes();

 private:
  void Byte(char byte);
  void EndControl(std::string_view sequence);
  void EndString(std::string_view sequence);

  TerminalAbilities abilities_;
  EscapeScanner scanner_;
  std::string other_;
};

// The numbers of a parameter list such as "62;4;22" (an empty field is 0);
// nothing when a character other than digits and ';' appears.
std::vector<int> ParameterNumbers(std::string_view parameters, bool* wellFormed = nullptr);

}  // namespace wellrun
