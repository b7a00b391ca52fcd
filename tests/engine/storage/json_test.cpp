/*
 * Checks the text and binary forms of structs whose fields are listed by ENGINE_FIELDS. Reading
 * text with FromJson is forgiving, in that a bad value leaves the default in place, whereas
 * ReadAuthoredFile throws a message that names the file and the field.
 */
#include "engine/storage/binary.h"
#include "engine/storage/settings.h"
#include "support/world_test.h"

#include <fstream>

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

enum class Coin { None = -1, Soft, Hard = 83 };

struct Row {
    int Count = 7;
    ENGINE_FIELDS(Count)
    void Check(const JsonIn& in) const { in.Require(Count >= 1, "Count", "must be at least 1"); }
};

struct Ledger {
    float Share = 1;
    Coin Kind = Coin::Soft;
    Vec3 Place;
    Color Tint;
    DateTime When;
    std::vector<bool> Flags;
    // Starts with an entry, so that the test of bad input can show that reading adds to the map
    // and keeps what is there.
    std::map<Coin, int> Wallet{{Coin::Soft, 0}};
    std::vector<std::shared_ptr<Row>> Rows;
    std::optional<Row> Spare;
    ENGINE_FIELDS(Share, Kind, Place, Tint, When, Flags, Wallet, Rows, Spare)
};

TEST(Json, EveryKindOfFieldSurvivesARoundTrip) {
    const std::string text = R"({"Share":0.1,"Kind":"None","Place":[1.0,2.0,3.5],"Tint":"#FF800040",)"
                             R"("When":"2027-02-28T23:59:01","Flags":[true,false],"Wallet":{"Soft":-5,"Hard":2},)"
                             R"("Rows":[{"Count":3}],"Spare":{"Count":9}})";
    Ledger ledger;
    EXPECT_THAT(FromJson(text, ledger), ElementsAre());
    // Compares the text itself, so field order and number format count too, such as 1.0 with its
    // decimal.
    EXPECT_EQ(ToJson(ledger), text);
}

TEST(Json, AnIllTypedFieldKeepsItsDefaultAndTheRestIsRead) {
    Ledger ledger;
    // 1e99 is too large for a float, and February has no 30th. Null and 5 are dropped from Rows,
    // while the row with a count too large for an int stays and falls back to 7.
    FromJson(R"({"Share":1e99,"Kind":3,"When":"2027-02-30","Wallet":{"Hard":2,"Gold":1},
                 "Rows":[null,5,{"Count":99999999999},{"Count":2}]})",
             ledger);
    EXPECT_EQ(ledger.Share, 1);
    EXPECT_EQ(ledger.Kind, Coin::Soft);
    EXPECT_EQ(ledger.When, DateTime{});
    EXPECT_EQ(ledger.Wallet, (std::map<Coin, int>{{Coin::Soft, 0}, {Coin::Hard, 2}}));
    ASSERT_EQ(ledger.Rows.size(), 2u);
    EXPECT_EQ(ledger.Rows[0]->Count, 7);
    EXPECT_EQ(ledger.Rows[1]->Count, 2);
}

using AuthoredFile = WorldTest;

TEST_F(AuthoredFile, AProblemNamesTheFileAndTheField) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"Shar": 1})", "ledger.json: Shar: is not a known field"},
        {R"({"Rows": [{}, {"Count": 0}]})", "ledger.json: Rows[1].Count: must be at least 1"},
        {R"({"Kind": "Gold"})", "ledger.json: Kind: \"Gold\" is not one of its values"},
        {R"({"Share": )", "ledger.json: parse error at line 1"},
    };
    const auto file = DataFolder() / "ledger.json";
    for (const auto& [text, message] : cases) {
        // The stream is a temporary, closed at the end of the statement, so the file is whole
        // before it is read.
        std::ofstream(file) << text;
        EXPECT_THAT([&] { ReadAuthoredFile<Ledger>(file); }, testing::ThrowsMessage<FatalError>(HasSubstr(message)));
    }
}

TEST(Binary, ReadsBackWhatItWroteAndRefusesATruncatedFile) {
    using Table = std::map<std::string, std::vector<Row>>;
    const std::string bytes = ToBinary(Table{{"a", {{1}, {2}}}, {"b", {}}});
    EXPECT_EQ(ToJson(FromBinary<Table>(bytes)), R"({"a":[{"Count":1},{"Count":2}],"b":[]})");
    EXPECT_THROW(FromBinary<Table>(bytes.substr(0, bytes.size() - 1)), FatalError);
}

} // namespace
} // namespace engine
