// Must not compile: only an optional member can be emptied when its value is refused.
#include "base/JsonMapping.h"

struct Price {
  int Cost = 0;

  static constexpr auto Fields =
      std::tuple{Base::Key{"cost", &Price::Cost, Base::NotNegative{.Refuses = Base::Refusal::EmptiesTheMember}}};
};
