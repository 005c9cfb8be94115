/*
 * Pins down the binary level format from three sides: the protobuf schema, the gzip container
 * around the message, and the errors for data that gives no level. FullLevel supplies a message
 * for the round trips and for the damaged buffers. The wire helpers build messages byte by byte,
 * so the parser is also tested against input that the generated classes did not write. Such text
 * goes through ToBytes and LevelFile::Deflate before LevelFile::Decode inflates and parses it,
 * while Inflate is called directly where the raw bytes or the size cap matter.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include <google/protobuf/util/message_differencer.h>

#include "engine/core/Log.h"
#include "level_data/DBLevelReflection.h"
#include "level_data/DB_Level.pb.h"
#include "level_data/LevelFile.h"
#include "tests/support/Sandbox.h"

using engine::LogCapture;
using google::protobuf::util::MessageDifferencer;

namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes ToBytes(const std::string& s) { return Bytes(s.begin(), s.end()); }
std::string ToString(const Bytes& b) { return std::string(b.begin(), b.end()); }

void Set(DB_Vector3float* v, float x, float y, float z) {
    v->set_x(x);
    v->set_y(y);
    v->set_z(z);
}

// A level that sets every field of every message at least once.
DB_Level FullLevel() {
    DB_Level level;
    level.set_mapid(30);

    // The pointers returned by the add_ and mutable_ calls lead into the level, which owns the
    // parts, so filling them in changes it directly and nothing is freed here.
    DB_Rope* rope = level.add_ropesdata();
    rope->set_colorid(3);
    rope->set_ropetype(2);
    rope->set_skinid(14);
    DB_ParticleWrapper* path = rope->add_listparticles();
    path->set_scale(0.75f);
    path->set_colorid(5);
    path->set_icecount(2);
    Set(path->add_particles()->mutable_position(), -1.5f, 0.25f, 2.0f);
    Set(path->add_particles()->mutable_position(), 0.5f, 0.25f, 2.0f);
    DB_Pin* pin = rope->add_pinsdata();
    Set(pin->mutable_position(), -1.5f, 0.0f, 2.0f);
    pin->set_islocked(true);
    MechanicPin* mechanic = pin->mutable_mechanic();
    mechanic->set_isice(true);
    mechanic->set_isboom(true);
    mechanic->set_timeboom(30);
    mechanic->set_icecount(3);
    mechanic->set_idgeometry(4);
    Set(pin->mutable_rotation(), 0.0f, 90.0f, 0.0f);
    rope->add_pinsdata();  // a pin with nothing set
    // A 0 inside a list is written, unlike a plain scalar field left at 0, so the list keeps its
    // length and order.
    rope->add_grouppindata()->add_data(0);
    rope->mutable_grouppindata(0)->add_data(1);
    level.add_ropesdata();  // colour 0 and kind 0: neither is written

    level.add_goldenropesdata(1);
    DB_Clamp* clamp = level.add_clampsdata();
    Set(clamp->mutable_position(), 1.0f, 0.0f, -1.0f);
    Set(clamp->mutable_rotation(), 0.0f, 45.0f, 0.0f);
    // Index 0 is the default and is not written, yet the key itself is, as an empty message.
    level.add_keysdata()->set_ropeindex(0);
    level.add_keysdata()->set_ropeindex(1);
    level.add_indexlockdata(4);
    level.add_indexlockdata(7);
    Set(level.add_columnsdata()->mutable_position(), 2.0f, 0.0f, 3.0f);
    level.add_indexremovedata(0);
    level.add_idcolorholder(2);
    level.add_idcolorholder(-1);  // an uncoloured hole: ten bytes on the wire
    level.mutable_mapdata()->set_isalternateholder(true);
    level.mutable_mapdata()->set_typescroll(1);
    level.mutable_mapdata()->set_numberopen(2);
    level.mutable_grassdata()->add_listpostionindex(5);
    GroupIndexLimitMove* region = level.mutable_limitmovedata()->add_listgroups();
    region->add_listindexs(1);
    region->add_listindexs(2);
    return level;
}

// --- Wire-format helpers for hand-made messages ---------------------------------

void Varint(std::string& out, std::uint64_t value) {
    // Seven bits go out at a time, lowest first, with the top bit set while more follow: 300
    // becomes 0xAC 0x02. The value is unsigned so that the shift brings in zeros and the loop
    // ends; -1 arrives as 64 set bits and takes ten bytes.
    while (value >= 0x80) {
        out += static_cast<char>((value & 0x7F) | 0x80);
        value >>= 7;
    }
    out += static_cast<char>(value);
}
// The field number sits above three bits of wire type: field 2 with type 2 gives 0x12.
void Tag(std::string& out, int field, int wireType) { Varint(out, static_cast<std::uint64_t>(field) << 3 | static_cast<std::uint64_t>(wireType)); }
// The 64-bit parameter keeps a negative number sign-extended, as protobuf writes an int32; cut to
// 32 bits, -1 would take five bytes.
void VarintField(std::string& out, int field, std::int64_t value) {
    Tag(out, field, 0);
    Varint(out, static_cast<std::uint64_t>(value));
}
// The size comes before the body, so nested messages have to be built from the inside out.
void LengthField(std::string& out, int field, const std::string& body) {
    Tag(out, field, 2);
    Varint(out, body.size());
    out += body;
}
std::string Packed(const std::vector<std::int64_t>& values) {
    std::string body;
    for (std::int64_t v : values) Varint(body, static_cast<std::uint64_t>(v));
    return body;
}

std::vector<int> List(const google::protobuf::RepeatedField<std::int32_t>& field) {
    return std::vector<int>(field.begin(), field.end());
}

} // namespace

TEST(LevelSchema, MessagesAndFieldsAreNamedAndNumberedAsInTheLevelFiles) {
    const google::protobuf::FileDescriptor* file = DBLevelReflection::Descriptor();
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->name(), "DB_Level.proto");
    EXPECT_EQ(file->package(), "");
    EXPECT_EQ(file->syntax(), google::protobuf::FileDescriptor::SYNTAX_PROTO3);
    EXPECT_EQ(file->dependency_count(), 0);

    struct Message {
        const char* name;
        std::vector<std::string> fields;  // in field-number order, numbered from 1
    };
    // Order matters as well as names, since the loops match entries by position. Names do not
    // appear in the binary files but field numbers do, so a field that changed its number would no
    // longer match the data already stored.
    const std::vector<Message> schema{
        {"DB_Level",
         {"MapId", "RopesData", "GoldenRopesData", "ClampsData", "KeysData", "IndexLockData", "ColumnsData",
          "IndexRemoveData", "IdColorHolder", "MapData", "GrassData", "LimitMoveData"}},
        {"DB_Rope", {"ListParticles", "PinsData", "ColorId", "RopeType", "SkinId", "GroupPinData"}},
        {"DB_ParticleWrapper", {"Particles", "Scale", "ColorId", "IceCount"}},
        {"DB_Particle", {"Position"}},
        {"DB_Pin", {"Position", "IsLocked", "mechanic", "Rotation"}},
        {"MechanicPin", {"IsIce", "IsBoom", "TimeBoom", "IceCount", "IDGeometry"}},
        {"GroupPin", {"Data"}},
        {"DB_Key", {"RopeIndex"}},
        {"DB_Clamp", {"Position", "Rotation"}},
        {"DB_Vector3float", {"X", "Y", "Z"}},
        {"DB_ColumnData", {"Position"}},
        {"DB_Map", {"IsAlternateHolder", "TypeScroll", "NumberOpen"}},
        {"DB_Grass", {"ListPostionIndex"}},
        {"DB_LimitMove", {"ListGroups"}},
        {"GroupIndexLimitMove", {"ListIndexs"}},
    };
    ASSERT_EQ(file->message_type_count(), static_cast<int>(schema.size()));
    for (int m = 0; m < file->message_type_count(); ++m) {
        const google::protobuf::Descriptor* message = file->message_type(m);
        const auto& expected = schema[static_cast<std::size_t>(m)];
        SCOPED_TRACE(expected.name);
        EXPECT_EQ(message->name(), expected.name);
        ASSERT_EQ(message->field_count(), static_cast<int>(expected.fields.size()));
        for (int f = 0; f < message->field_count(); ++f) {
            EXPECT_EQ(message->field(f)->name(), expected.fields[static_cast<std::size_t>(f)]);
            EXPECT_EQ(message->field(f)->number(), f + 1);
            // Sub-messages always track presence in proto3; a scalar does so only when declared
            // optional or placed in a oneof. This catches a scalar that could tell an explicit 0
            // from one left out.
            EXPECT_FALSE(message->field(f)->has_presence() && !message->field(f)->message_type())
                << "no scalar tracks presence";
        }
    }
    // The generated classes must share the descriptors of this very file; 0 and 14 are the first
    // and last of its 15 messages.
    EXPECT_EQ(DB_Level::descriptor(), file->message_type(0));
    EXPECT_EQ(GroupIndexLimitMove::descriptor(), file->message_type(14));
}

TEST(LevelFile, ALevelRoundTripsThroughTheGzipContainerWithEveryField) {
    const DB_Level level = FullLevel();
    const Bytes file = LevelFile::Encode(level);
    ASSERT_GE(file.size(), 2u);
    EXPECT_EQ(file[0], 0x1F);  // gzip magic
    EXPECT_EQ(file[1], 0x8B);

    std::string error;
    const auto inflated = LevelFile::Inflate(file, LevelFile::kMaxLevelBytes, error);
    ASSERT_TRUE(inflated) << error;
    EXPECT_EQ(ToString(*inflated), level.SerializeAsString()) << "the container holds the bare message";

    const auto loaded = LevelFile::Decode(file, "full level");
    ASSERT_NE(loaded, nullptr);
    EXPECT_TRUE(MessageDifferencer::Equals(*loaded, level)) << loaded->DebugString();
    EXPECT_EQ(loaded->SerializeAsString(), level.SerializeAsString());

    // A few fields read back by hand, defaults included.
    EXPECT_EQ(loaded->mapid(), 30);
    // Floats are stored as their four raw bytes, so the comparison can be exact, with no
    // tolerance.
    EXPECT_EQ(loaded->ropesdata(0).listparticles(0).particles(0).position().x(), -1.5f);
    EXPECT_EQ(loaded->ropesdata(0).pinsdata(0).mechanic().idgeometry(), 4);
    // The empty pin keeps its slot, and its unset sub-messages read as absent rather than as
    // zeros.
    EXPECT_FALSE(loaded->ropesdata(0).pinsdata(1).has_mechanic());
    EXPECT_FALSE(loaded->ropesdata(0).pinsdata(1).has_position());
    EXPECT_EQ(loaded->ropesdata(1).colorid(), 0);
    EXPECT_EQ(loaded->ropesdata(1).ropetype(), 0);
    EXPECT_EQ(List(loaded->idcolorholder()), (std::vector<int>{2, -1}));
    EXPECT_EQ(loaded->limitmovedata().listgroups(0).listindexs_size(), 2);
}

TEST(LevelFile, SaveAndLoadGoThroughAFile) {
    Sandbox sandbox;
    const std::filesystem::path& dir = sandbox.root();
    const std::string path = (dir / "DataLevel" / "LevelDefault" / "Level 3.bytes").string();
    ASSERT_TRUE(LevelFile::Save(FullLevel(), path));
    EXPECT_FALSE(std::filesystem::exists(path + ".writing"));
    const auto loaded = LevelFile::Load(path);
    ASSERT_NE(loaded, nullptr);
    EXPECT_TRUE(MessageDifferencer::Equals(*loaded, FullLevel()));

    // Capture starts after the good load, so the one error counted belongs to the missing file.
    LogCapture log;
    EXPECT_EQ(LevelFile::Load((dir / "missing.bytes").string()), nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
}

TEST(LevelFile, AHandWrittenMessageInFieldOrderIsReproducedByteForByte) {
    // Fields in number order, lists packed, defaults left out, an empty
    // MapData, and a field 13 that the schema lacks (kept and written back).
    std::string wire;
    VarintField(wire, 1, 7);
    std::string rope;
    VarintField(rope, 3, 2);
    LengthField(wire, 2, rope);
    LengthField(wire, 3, Packed({1, 2}));
    LengthField(wire, 6, Packed({4, 300}));
    // In this list -1 fills ten bytes, and 0 and 3 one each, so the body is 12 bytes long.
    LengthField(wire, 9, Packed({-1, 0, 3}));
    // A tag and a length of 0 are enough to mark the sub-message as present.
    LengthField(wire, 10, "");
    VarintField(wire, 13, 5);
    // Fields 13 and 14 cover one varint and one length-delimited value. Protobuf writes unknown
    // fields after the known ones, so the byte comparison holds because both numbers lie above the
    // schema's last, 12.
    LengthField(wire, 14, "kept");

    const auto level = LevelFile::Decode(LevelFile::Deflate(ToBytes(wire)), "hand-made");
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->mapid(), 7);
    EXPECT_EQ(List(level->indexlockdata()), (std::vector<int>{4, 300}));
    EXPECT_EQ(List(level->idcolorholder()), (std::vector<int>{-1, 0, 3}));
    EXPECT_TRUE(level->has_mapdata()) << "an empty sub-message is present";
    EXPECT_EQ(level->mapdata().typescroll(), 0);
    EXPECT_FALSE(level->has_grassdata());
    EXPECT_EQ(level->GetReflection()->GetUnknownFields(*level).field_count(), 2);
    EXPECT_EQ(level->SerializeAsString(), wire);

    // The unknown fields survive the container too.
    const auto again = LevelFile::Decode(LevelFile::Encode(*level), "written back");
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->SerializeAsString(), wire);
}

TEST(LevelFile, RepeatedIntegersReadTheSameWhetherPackedOrNot) {
    // Each repeated int32 field of the schema, reached from DB_Level, written
    // once unpacked (tag 8n), then packed (tag 8n+2), then unpacked again:
    // the values append in file order.
    struct Case {
        const char* what;
        std::string (*wrap)(const std::string& list);  // puts the list into a DB_Level
        int field;                                     // number of the list in its own message
        std::vector<int> (*read)(const DB_Level&);
    };
    const std::vector<Case> cases{
        {"GoldenRopesData", [](const std::string& l) { return l; }, 3,
         [](const DB_Level& lv) { return List(lv.goldenropesdata()); }},
        {"IndexLockData", [](const std::string& l) { return l; }, 6,
         [](const DB_Level& lv) { return List(lv.indexlockdata()); }},
        {"IndexRemoveData", [](const std::string& l) { return l; }, 8,
         [](const DB_Level& lv) { return List(lv.indexremovedata()); }},
        {"IdColorHolder", [](const std::string& l) { return l; }, 9,
         [](const DB_Level& lv) { return List(lv.idcolorholder()); }},
        {"GroupPin.Data",
         [](const std::string& l) {
             // The argument is already a whole GroupPin; it becomes field 6 of a rope, which
             // becomes field 2 of the level.
             std::string rope, level;
             LengthField(rope, 6, l);
             LengthField(level, 2, rope);
             return level;
         },
         1, [](const DB_Level& lv) { return List(lv.ropesdata(0).grouppindata(0).data()); }},
        {"DB_Grass.ListPostionIndex",
         [](const std::string& l) {
             std::string level;
             LengthField(level, 11, l);
             return level;
         },
         1, [](const DB_Level& lv) { return List(lv.grassdata().listpostionindex()); }},
        {"GroupIndexLimitMove.ListIndexs",
         [](const std::string& l) {
             std::string limit, level;
             LengthField(limit, 1, l);
             LengthField(level, 12, limit);
             return level;
         },
         1, [](const DB_Level& lv) { return List(lv.limitmovedata().listgroups(0).listindexs()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string list;
        VarintField(list, c.field, 5);
        VarintField(list, c.field, -2);
        // 128 needs two varint bytes, so this packed body has 3 bytes for 2 values, and a reader
        // that took bytes for values would fail.
        LengthField(list, c.field, Packed({7, 128}));
        VarintField(list, c.field, 9);
        const auto level = LevelFile::Decode(LevelFile::Deflate(ToBytes(c.wrap(list))), c.what);
        ASSERT_NE(level, nullptr);
        EXPECT_EQ(c.read(*level), (std::vector<int>{5, -2, 7, 128, 9}));
    }
}

TEST(LevelFile, ParsingFollowsTheWireRules) {
    std::string wire;
    VarintField(wire, 1, 3);
    VarintField(wire, 1, 8);  // a singular scalar again: the last one wins
    std::string map1, map2;
    VarintField(map1, 1, 1);
    // Only the second field is set here, so the first one must survive from map1; replacing
    // instead of merging would lose it.
    VarintField(map2, 2, 2);
    LengthField(wire, 10, map1);
    LengthField(wire, 10, map2);  // a sub-message again: merged into the first
    std::string pin, rope;
    VarintField(pin, 2, 7);  // any non-zero varint is true
    LengthField(rope, 2, pin);
    LengthField(wire, 2, rope);
    const auto level = LevelFile::Decode(LevelFile::Deflate(ToBytes(wire)), "rules");
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->mapid(), 8);
    EXPECT_TRUE(level->mapdata().isalternateholder());
    EXPECT_EQ(level->mapdata().typescroll(), 2);
    EXPECT_TRUE(level->ropesdata(0).pinsdata(0).islocked());
}

TEST(LevelFile, BadDataGivesOneLogLineAndNoLevel) {
    const Bytes good = LevelFile::Encode(FullLevel());
    Bytes corrupt = good;
    corrupt[corrupt.size() / 2] ^= 0xFF;
    Bytes badCrc = good;
    // A gzip trailer is four bytes of CRC-32 and four of length, so size - 6 is the third CRC
    // byte. The flipped bit leaves the deflate data intact, and only the checksum comparison can
    // reveal it.
    badCrc[badCrc.size() - 6] ^= 0x01;  // inside the CRC-32 of the trailer
    // Nine bytes take away the eight-byte trailer and the last byte of deflate data, so the stream
    // never reaches its end.
    const Bytes truncated(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(good.size() - 9));
    const Bytes headerOnly(good.begin(), good.begin() + 10);
    std::string bad = FullLevel().SerializeAsString();
    // The last field, LimitMoveData, is 0x62 0x06 and then six bytes of body; three are cut, so
    // its length promises more than is there. The container is made afterwards and is intact, so
    // the failure has to come from parsing the message.
    bad.resize(bad.size() - 3);  // the message ends inside a field
    const Bytes badMessage = LevelFile::Deflate(ToBytes(bad));
    // Each byte has its continuation bit set, so the first tag never ends.
    const Bytes notAMessage = LevelFile::Deflate(ToBytes(std::string("\xFF\xFF\xFF", 3)));
    // A bare message starts with 0x08, the tag of MapId, where gzip needs 0x1F.
    const Bytes plain = ToBytes(FullLevel().SerializeAsString());
    // Far past the cap, yet a tiny download: zeros compress to almost nothing.
    const Bytes bomb = LevelFile::Deflate(Bytes(LevelFile::kMaxLevelBytes + 1, 0));
    // These letters do not start another gzip member, so they count as corruption, whereas a
    // complete second member is accepted and joined on.
    Bytes trailing = good;
    for (char c : std::string("xyz")) trailing.push_back(static_cast<std::uint8_t>(c));
    const Bytes empty;

    struct Case {
        const char* what;
        // The cases refer to the buffers above instead of copying them, so each buffer needs a
        // name that outlives the loop, the empty one included.
        const Bytes& bytes;
        const char* reason;
    };
    const std::vector<Case> cases{
        {"empty", empty, "empty"},
        {"not gzip", plain, "corrupt"},
        {"corrupt deflate data", corrupt, "corrupt"},
        {"a wrong checksum", badCrc, "corrupt"},
        {"cut short", truncated, "truncated"},
        {"only a header", headerOnly, "truncated"},
        {"past the size cap", bomb, "inflates past"},
        {"bytes after the stream", trailing, "corrupt"},
        {"a message cut inside a field", badMessage, "not a level"},
        {"bytes that are no message", notAMessage, "not a level"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new capture for each case keeps earlier failures out of the line count.
        LogCapture log;
        EXPECT_EQ(LevelFile::Decode(c.bytes, "Level 9"), nullptr);
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_EQ(log.Lines()[0].level, engine::LogLevel::Error);
        EXPECT_TRUE(log.Contains("\"Level 9\" gives no level")) << log.Lines()[0].text;
        EXPECT_TRUE(log.Contains(c.reason)) << log.Lines()[0].text;
    }
}

TEST(LevelFile, StreamsUpToTheCapAndSeveralMembersInflate) {
    std::string error;
    const Bytes atCap(LevelFile::kMaxLevelBytes, 0);
    // Exactly the cap is accepted, while one byte more, as in the bad-data test, is refused: the
    // limit is inclusive.
    const auto inflated = LevelFile::Inflate(LevelFile::Deflate(atCap), LevelFile::kMaxLevelBytes, error);
    ASSERT_TRUE(inflated) << error;
    EXPECT_EQ(inflated->size(), LevelFile::kMaxLevelBytes);

    // Two gzip members in a row inflate to their bytes one after the other.
    Bytes two = LevelFile::Deflate(ToBytes("ab"));
    const Bytes second = LevelFile::Deflate(ToBytes("cd"));
    two.insert(two.end(), second.begin(), second.end());
    const auto joined = LevelFile::Inflate(two, 16, error);
    ASSERT_TRUE(joined) << error;
    EXPECT_EQ(ToString(*joined), "abcd");

    // An empty message is an empty level.
    const auto empty = LevelFile::Decode(LevelFile::Encode(DB_Level{}), "empty level");
    // The message is zero bytes long but its gzip container is not, which sets it apart from an
    // empty file, which Decode rejects.
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->ByteSizeLong(), 0u);
}
