// tovra::SampleRecordRows: the sample rows of the catalogue tables beyond texts and floors
// (tower configuration, items, monsters, skills, recipes, story, tower levels, tickets, login
// bonus, prices, hints, sharing, murals, photo frames, mails, titles, staff roll, options),
// which SampleMasterData lays over its own rows of the same table. Test and host equipment;
// any thread.
#pragma once

#include <jansson.h>

namespace tovra {

class SampleRecordRows {
public:
    SampleRecordRows() = delete;

    // Adds the sample rows of the master type to the table (a JSON object keyed by row id),
    // replacing rows under the same key; types without sample rows here are left alone.
    static void addTo(int type, json_t* table);
};

}  // namespace tovra
