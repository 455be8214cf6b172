// A whole decline analysis of one stream of a well: the history read, the
// model fitted (or chosen among the three), the forecast and its range, and an honest
// verdict: a history that cannot be fitted is refused with the reason, and a
// fit that hit a bound or misses the history is flagged.
#pragma once

#include <string>
#include <vector>

#include "decline/DeclineFit.h"
#include "decline/DeclineForecast.h"
#include "decline/DeclineHistory.h"
#include "decline/DeclineRange.h"
#include "decline/HistoryChecks.h"

namespace wellrun {

struct DeclineOptions {
  Stream stream = Stream::Gas;
  int firstRow = 1;
  int lastRow = 0;  // 0: the well's last row
  ReadingKind readings = ReadingKind::Volumes;
  DeclineModel model = DeclineModel::Auto;
  double bMax = 2;
  bool robust = false;              // a bounded-influence fit (see RobustWeights)
  double terminalEffective = 0.06;  // per year; 0 for no terminal decline
  double limitRate = 0;             // daily rate; 0 for 1 % of the fitted initial rate
  double years = 50;                // the forecast's horizon
  RangeSettings range = {};         // the P90 to P10 range of the forecast
};

struct DeclineAnalysis {
  FitVerdict verdict = FitVerdict::Fitted;
  std::string reason;  // why there is no fit, in words
  DeclineOptions options;
  DeclineHistory history;
  ModelFit fit;                      // the model used
  std::vector<ModelFit> candidates;  // every model tried (one unless the model is chosen)
  double rmse = 0;                   // of ln(rate)
  double rSquared = 0;               // of ln(rate)
  DeclineForecast forecast;
  DeclineRange range;  // the forecast's range; no samples when none was asked for
  std::vector<std::string> flags;
};

// Analyses the stream of a well's rows (rows 1 to recordCount). Settings outside their range are
// failure 5 with the setting named.
DeclineAnalysis AnalyseDecline(const WellTable& rows, float recordCount,
                               const DeclineOptions& options);

// Failure 5 with the reason, unless the analysis has a fit.
void RequireFitted(const DeclineAnalysis& analysis);

}  // namespace wellrun
