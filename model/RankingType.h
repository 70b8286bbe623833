#pragma once
// tovra::RankingType: which ranking "ranking/get" reads. The tower ranking screens ask for 1,
// the notice board's ranking of the shared towers for 2.

namespace tovra {

enum RankingType : int {
    RANKING_TYPE_1 = 1,
    RANKING_TYPE_2 = 2,
};

}  // namespace tovra
