// The terminal frontend's start-up (the terminal type checked, the terminal
// asked which pixel pictures it shows, the screen taken over) and its close.
#include <curses.h>
#include <term.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <utility>

#include "base/EscapedText.h"
#include "terminal/CapabilityProbe.h"
#include "terminal/KeptScreen.h"
#include "terminal/LocaleCharacters.h"
#include "terminal/SignalRestore.h"
#include "terminal/TerminalFrontend.h"

// term.h defines macros for every terminal capability; these two collide.
#undef lines
#undef columns

namespace wellrun {
namespace {

// A capability string without its padding delays ("$<5>").
std::string Capability(const char* name) {
  char* value = tigetstr(name);
  if (value == nullptr || value == reinterpret_cast<char*>(-1)) return {};
  std::string text;
  for (const char* p = value; *p != '\0'; ++p) {
    if (p[0] == '$' && p[1] == '<') {
      const char* end = std::strchr(p, '>');
      if (end != nullptr) {
        p = end;
        continue;
      }
    }
    text.push_back(*p);
  }
  return text;
}

// Whether a variable of the environment is set to something.
bool HasEnvironmentValue(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr && *value != '\0';
}

}  // namespace

TerminalFrontend::TerminalFrontend(TerminalOptions options) : options_(std::move(options)) {
  glyphs_ = UseLocaleCharacters();
  const std::string term = TerminalType();
  RefuseUnusableTerminal(term);
  const int inFd = fileno(options_.in);
  haveShellModes_ = isatty(inFd) && tcgetattr(inFd, &shellModes_) == 0;
  // Before the curses library starts: it then leaves these signals to us.
  if (options_.restoreOnSignals) SignalRestore::Install();
  const std::string typedAhead = AskTerminal(term);
  pictures_ = PicturesFor(protocol_, abilities_);
  TakeOverScreen(term);
  ArmSignalRestore();
  ReplayTypedAhead(typedAhead);
}

// The terminal type given in the options, else $TERM.
std::string TerminalFrontend::TerminalType() const {
  if (!options_.terminalType.empty()) return options_.terminalType;
  const char* variable = std::getenv("TERM");
  return variable != nullptr ? variable : "";
}

// A terminal type the terminal description does not know, or one that
// cannot place the cursor, would show a blank screen with stray letters
// while keys still act: it is refused before anything is written to it.
void TerminalFrontend::RefuseUnusableTerminal(const std::string& term) const {
  const std::string named = "cannot drive a terminal of type \"" + EscapedText(term) + "\"";
  if (term.empty()) throw std::runtime_error(named + ": TERM is not set");
  int error = 0;
  if (setupterm(term.c_str(), fileno(options_.out), &error) != OK) {
    throw std::runtime_error(named);
  }
  const bool placesCursor = !Capability("cup").empty();
  del_curterm(cur_term);
  if (!placesCursor) throw std::runtime_error(named + ": it cannot place the cursor");
}

// The questions about pixel pictures go to the raw terminal before the
// screen is taken over; a signal meanwhile still gets the modes put back.
// Returns the keys typed while waiting for the answers.
std::string TerminalFrontend::AskTerminal(const std::string& term) {
  const bool multiplexer = options_.insideMultiplexer.value_or(
      InsideMultiplexer(term, HasEnvironmentValue("TMUX"), HasEnvironmentValue("STY")));
  if (!WorthAsking(term, multiplexer)) return {};
  const int inFd = fileno(options_.in);
  const int outFd = fileno(options_.out);
  std::string typedAhead;
  if (options_.probeMs > 0 && isatty(outFd) && haveShellModes_) {
    std::fflush(options_.out);
    if (options_.restoreOnSignals) SignalRestore::Arm(outFd, inFd, {}, &shellModes_);
    ProbeResult probe = ProbeTerminal(inFd, outFd, options_.probeMs);
    if (options_.restoreOnSignals) SignalRestore::Disarm();
    abilities_ = probe.abilities;
    typedAhead = std::move(probe.typedAhead);
  }
  const char* termProgram = std::getenv("TERM_PROGRAM");
  protocol_ = ChoosePixelProtocol(abilities_, termProgram != nullptr ? termProgram : "");
  return typedAhead;
}

// The alternate screen, cleared to black; raw keys without echo, the
// keypad's keys, a short Esc delay, colours.
void TerminalFrontend::TakeOverScreen(const std::string& term) {
  // The real window size wins over LINES and COLUMNS left in the environment.
  use_tioctl(TRUE);
  screen_ = newterm(term.c_str(), options_.out, options_.in);
  if (screen_ == nullptr) {
    if (options_.restoreOnSignals) SignalRestore::Uninstall();
    throw std::runtime_error("cannot drive a terminal of type \"" + EscapedText(term) + "\"");
  }
  set_term(screen_);
  raw();
  noecho();
  nonl();
  keypad(stdscr, TRUE);
  meta(stdscr, TRUE);
  set_escdelay(EscDelayMs);
  typeahead(-1);  // finish every update even when keys are waiting
  if (has_colors()) {
    start_color();
    use_default_colors();
  }
  const int rgb = tigetflag("RGB");
  depth_ = ColourDepthFor(has_colors(), COLORS, rgb > 0);
  styles_ = CellStyles(depth_);
  BlankScreen();
}

void TerminalFrontend::ArmSignalRestore() {
  if (!options_.restoreOnSignals) return;
  SignalRestore::Arm(fileno(options_.out), fileno(options_.in), ResetBytes(),
                     haveShellModes_ ? &shellModes_ : nullptr);
}

// Keys typed while the terminal was being asked come first, in order.
void TerminalFrontend::ReplayTypedAhead(const std::string& typedAhead) {
  for (auto byte = typedAhead.rbegin(); byte != typedAhead.rend(); ++byte) {
    ungetch(static_cast<unsigned char>(*byte));
  }
}

TerminalFrontend::~TerminalFrontend() { Close(false); }

std::string TerminalFrontend::ResetBytes() const {
  return pictures_->RemovalBytes() + Capability("sgr0") + Capability("cnorm") + Capability("rmkx") +
         Capability("rmcup");
}

void TerminalFrontend::Close(bool keepLastScreen) {
  if (screen_ == nullptr) return;
  set_term(screen_);
  if (options_.restoreOnSignals) SignalRestore::Disarm();
  if (pictureShown_) {
    const std::string removal = pictures_->RemovalBytes();
    if (!removal.empty()) WriteRaw(removal);
  }
  pictureShown_ = false;
  endwin();
  delscreen(screen_);
  screen_ = nullptr;
  if (options_.restoreOnSignals) SignalRestore::Uninstall();
  if (keepLastScreen && showing_ != Showing::Nothing) {
    const std::string kept = KeptScreenText(text_, depth_, glyphs_);
    std::fwrite(kept.data(), 1, kept.size(), options_.out);
  }
  std::fflush(options_.out);
}

}  // namespace wellrun
