#pragma once
// Turns the level description (a JSON text kept beside this tool) into the
// game's built-in level data: one gzip level file per level and the CSV
// tables that order and configure them, in the folders the level loader reads.
//
// Description:
//   { "classic":  [ level, ... ],            order rows 1..N and their files
//     "tutorial": { "sets": ["New", "Old"], "levels": [ level, ... ] },
//     "daily":    [ level, ... ] }
// A level: "file" (file number), "map" (layout id), "time" (seconds),
// "difficulty", "period" (time thresholds); classic levels add "level" (the
// order row) and "type" (folder code, default 0). The board is either given
// rope by rope, "ropes": [ {"from": hole, "to": hole, "color": id,
// "via": [[x, z], ...]}, ... ] and "locks": [hole, ...], or drawn from "seed"
// with "ropeCount", "crossings" (at least this many rope crossings) and
// "lockCount". A level may add ropes of several strands, laid before the
// others (drawn ropes keep clear of them): "compound": [ {"color": id,
// "strands": [rope, ...], "groups": [[hole, hole(, hole)], ...]}, ... ];
// strands meet on the holes they share, and each group of neighbouring holes
// in a row or column is one multi-hole knot. Knots may carry ice or a bomb:
// "ice": [ {"rope": index, "pin": index, "count": pulls}, ... ] and
// "bombs": [ {"rope": index, "pin": index, "time": seconds}, ... ] name the
// rope by its place in the file (ropes of several strands first) and the
// pin within that rope; "lockedKnots": [ {"rope": index, "pin": index}, ... ]
// locks knots the same way (moved only once the hammer breaks the lock). Grass starts on "grass": [hole, ...], or on
// "grassCount" holes drawn from those free of knots and locks.
// "keys": [ {"rope": index, "holds": index}, ... ] hangs key k on rope
// `rope` and lays its clamp k over the middle of the single rope `holds`,
// clear of every other rope; "door": {"type": 1 (rows of smallest Z) or 2
// (columns of smallest X), "stages": n} makes a grid a rolling-door board;
// "limitMove": [[hole, ...], ...] fences groups of holes: a knot that starts
// in a group may only move inside it.
//   "stages": [ {"level": n, "difficulty": d, "time": total seconds,
//                "levelUse": [file, ...], "levelType": [type, ...],
//                "personalize": [value, ...]}, ... ]
// gives the stage table (ConfigLevelStage.csv): levels played as several
// boards under one countdown. The three lists name the same number of
// boards, and each board is a level file the description writes.
//
//   "challenge": [ {"level": n, "file": f, "gift": index, "skin": id, ...a level}, ... ]
// plays classic level n as the level challenge's file f (LevelChallenge/),
// rewarded by gift group `index`; its "period" gives the challenge's time
// thresholds (LevelChallenge/ConfigLevelChallenge.csv).
//
//   "bundles": [ {"label": name, "levels": [ level, ... ]}, ... ]
// gives the remote level bundles: a classic level whose "bundle" names a
// label is played from that label's file of the same number once the game
// has downloaded it (its own file stays the built-in one). Each label is a
// folder of "Level {n}.bytes" files and its "ConfigLevel.csv" table, and
// "catalog.json" lists every label's files with their sizes: the folder an
// asset server serves as it is (--asset-server).
//
// The same description always gives the same bytes. Every level is checked
// against the level rules before anything is written; one broken level stops
// the whole run with a message naming it, and nothing is written.

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

// Messages of the level file (level_data/DB_Level.proto).
class DB_Level;

class LevelGenerator {
public:
    // Distance between neighbouring points of a rope path (board units): a
    // quarter of the hole spacing, fine enough for the rope to bend round a
    // knot and coarse enough to keep the particle count low.
    static constexpr float kParticleSpacing = 0.25f;
    // Height of a rope that lies over no other (board units), and the extra
    // height for each rope it lies over: later ropes that cross earlier ones
    // are lifted above them.
    static constexpr float kRestHeight = 0.1f;
    static constexpr float kLayerHeight = 0.12f;
    // Length along the board over which a path climbs from its hole to its
    // height (board units); crossings drawn at random keep this far from the
    // path ends so that the upper rope is at full height where they cross.
    static constexpr float kRampLength = 0.35f;

    // One generated file: its path under the output folder and its bytes.
    using Files = std::map<std::string, std::string>;

    // Every file the description gives, keyed by relative path ("LevelDefault/Level 1.bytes",
    // "ConfigLevelOrder.csv", ...). False with the reason in `error` when the
    // description is malformed or a level breaks a rule.
    static bool Build(const nlohmann::json& description, Files& files, std::string& error);
    // One level of the description; false with the reason in `error`.
    static bool BuildLevel(const nlohmann::json& level, bool daily, DB_Level& out, std::string& error);
    // Builds everything, then writes it under `out` (each file through a
    // temporary file and a rename). Files of `out` the description does not
    // name are left alone.
    static bool Generate(const nlohmann::json& description, const std::filesystem::path& out, std::string& error);
    // The asset server's folder of the description's bundles, keyed by
    // relative path ("catalog.json", "<label>/Level 3.bytes", ...); empty
    // when it names none. False with the reason in `error`.
    static bool BuildBundles(const nlohmann::json& description, Files& files, std::string& error);
    // Builds the bundles and writes them under `out`.
    static bool GenerateBundles(const nlohmann::json& description, const std::filesystem::path& out,
                                std::string& error);
    // Reads the description file and generates; with `bundles`, writes the
    // bundles' folder there too.
    static bool GenerateFromFile(const std::filesystem::path& description, const std::filesystem::path& out,
                                 std::string& error, const std::filesystem::path& bundles = {});
};
