#pragma once
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>

#include "server/catalog.h"
#include "server/json_text.h"
#include "server/store.h"

namespace vorn::server {

/// One request, as its handler sees it. It runs alone, inside a transaction.
struct Call {
    Store& store;
    const Catalog& catalog;
    int64_t now;
    std::string user;  ///< Proven by the request's token. A `userId` in the body is not believed.
    nlohmann::json body;

    /// The whole number under `key` in the body. Throws `UnreadableJson`, or the library's error when it is missing.
    template <std::integral T>
    T Integer(const char* key) const {
        const auto number = WholeNumber<T>(body.at(key));
        if (!number) throw UnreadableJson(std::string(key) + " is not a whole number in range");
        return *number;
    }
};

/// Returns the reply's data. Throws `Refusal`, or `UnreadableJson` or the JSON library's error for a body of the wrong
/// shape.
using Handler = nlohmann::json (*)(const Call& call);

}  // namespace vorn::server
