// The decline models a fit can use: the three of Arps, the stretched
// exponential and Duong's, and the choices among them.
#pragma once

namespace wellrun {

// The order is that of the words the command line takes for them.
enum class DeclineModel {
  Exponential,
  Hyperbolic,
  Harmonic,
  Auto,  // the best of the three Arps models by AICc
  Stretched,
  Duong,
  AutoAll,  // the best of all five
};

// "exponential", "hyperbolic", "harmonic", "auto", "sepd", "duong", "auto-all".
const char* DeclineModelName(DeclineModel model);

}  // namespace wellrun
