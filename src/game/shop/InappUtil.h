#pragma once
// The store catalogue's parser. The catalogue is a JSON object of countries
// (the member "default" serves every country without its own); each holds
// the lists "sub", "consum" and "non_consum" of products {"id", "pkg",
// "price", optional "vip", "mem_price" and "receiver"}. An entry whose
// "mem_price" is 1 shows the store price remembered under its store product
// id, else the catalogue price.

#include <map>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "shop/InappCountryOb.h"

class InappUtil {
public:
    InappUtil() = delete;

    // Clears the map and fills it from the text. False (with one log line)
    // when the text is not a valid catalogue; the map then keeps what was
    // read before the fault.
    static bool parserDataSkus(const std::string& str, std::map<std::string, InappCountryOb>& listCountry);
    // Fills ob.rcv from the entry's "receiver" object; false when it is not
    // an object or a value does not convert to its field.
    static bool getReceiver(const nlohmann::ordered_json& data, PkgObject& ob);
};
