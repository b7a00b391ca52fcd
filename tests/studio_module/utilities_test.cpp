#include "engine/core/curve.h"
#include "engine/storage/json.h"
#include "engine/storage/preferences.h"
#include "studio_module/circular_buffer.h"
#include "studio_module/circular_collection.h"
#include "studio_module/extensions.h"
#include "studio_module/serializable_dictionary.h"
#include "support/world_test.h"

#include <limits>

namespace sequora::studio {
namespace {

using namespace engine;
using testing::ElementsAre;

class StudioUtilities : public WorldTest {};

TEST_F(StudioUtilities, SafeFormattingReportsMismatchesAndKeepsTheText) {
    EXPECT_EQ(Extensions::SafeStringFormat("{0} of {1}", 3, 5), "3 of 5");
    EXPECT_EQ(Extensions::SafeStringFormat("{0} and {0}", 7), "{0} and {0}");
    EXPECT_EQ(Extensions::SafeStringFormat("only {1}", 7), "only {1}");
    // An index too long for an integer names no argument, rather than overflowing.
    EXPECT_EQ(Extensions::SafeStringFormat("{99999999999999999999}", 7), "{99999999999999999999}");
    EXPECT_EQ(Extensions::SafeStringFormat(nullptr), "");
    EXPECT_THAT(TakeErrors(), ElementsAre("Args count not equal string params count! String: <b>'{0} and {0}'</b>",
                                          "There is no index 1 among the string params args!",
                                          "There is no index 99999999999999999999 among the string params args!",
                                          "Text cannot be null!"));
}

TEST(StudioNumbers, MedianAverageAndTimeFactor) {
    std::vector<int> values{5, 1, 3, 2};
    EXPECT_EQ(Extensions::GetMedian(values), 3);
    EXPECT_THAT(values, ElementsAre(1, 2, 3, 5));
    std::vector<int> none;
    EXPECT_EQ(Extensions::GetMedian(none), 0);
    EXPECT_EQ(Extensions::CalculateAverage(std::vector<float>{}), 0);
    EXPECT_FLOAT_EQ(Extensions::CalculateAverage(std::vector<int>{1, 2, 6}), 3);
    EXPECT_FLOAT_EQ(MathUtility::GetTimeFactor(10, 9, 2), 0.5f);
    EXPECT_FLOAT_EQ(MathUtility::GetTimeFactor(10, 5, 2), 0);
    EXPECT_FLOAT_EQ(MathUtility::GetTimeFactor(10, 11, 2), 1);
    EXPECT_EQ(Extensions::CollectionToString(std::vector<int>{1, 2, 3}), "[1, 2, 3]");
    EXPECT_EQ(Extensions::CollectionToString(std::vector<int>{}), "[]");
    EXPECT_TRUE(Extensions::IsApproximately(1.0f, 1.0000001f));
    EXPECT_FALSE(Extensions::IsApproximately(1.0f, 1.001f));
}

TEST(StudioNumbers, ByteSizesReadAsPeopleWriteThem) {
    const std::pair<std::int64_t, const char*> cases[] = {
        {0, "0 B"},
        {1023, "1023 B"},
        {1024, "1 KB"},
        {1536, "1.5 KB"},
        {1048575, "1023.999 KB"},
        {1048576, "1 MB"},
        {-1536, "-1.5 KB"},
        {std::int64_t{1} << 62, "4 EB"},
        // Its magnitude does not fit a signed 64-bit number.
        {std::numeric_limits<std::int64_t>::min(), "-8 EB"},
    };
    for (const auto& [size, text] : cases) EXPECT_EQ(FileUtility::GetBytesReadable(size), text) << size;
}

TEST_F(StudioUtilities, RangesDrawWithinTheirEnds) {
    const SerializableRangeInt range{2, 5};
    bool sawTop = false;
    for (int draw = 0; draw < 400; ++draw) {
        EXPECT_LT(range.RandomValue(), 5);
        sawTop |= range.RandomValueInclusive() == 5;
    }
    EXPECT_TRUE(sawTop);
    EXPECT_TRUE(range.IsContains(5));
}

TEST_F(StudioUtilities, ADictionaryKeepsItsOrderAndRefusesARepeatedKey) {
    SerializableDictionary<std::string, int> dictionary;
    dictionary.Add("a", 1);
    dictionary.Add("a", 2);
    EXPECT_THAT(TakeErrors(),
                ElementsAre("ArgumentException: An element with the same key already exists in the dictionary."));
    EXPECT_EQ(dictionary.Count(), 1);
    EXPECT_EQ(dictionary["a"], 1);
    const std::vector<std::string> keysBefore = dictionary.Keys();
    dictionary.Set("b", 2);
    dictionary.Set("c", 3);
    dictionary.Set("a", 10);
    EXPECT_THAT(keysBefore, ElementsAre("a"));
    EXPECT_THAT(dictionary.Keys(), ElementsAre("a", "b", "c"));
    EXPECT_THAT(dictionary.Values(), ElementsAre(10, 2, 3));

    EXPECT_TRUE(dictionary.Contains({"b", 99}));
    EXPECT_TRUE(dictionary.Remove(std::pair<std::string, int>{"a", 99}));
    EXPECT_THAT(dictionary.Keys(), ElementsAre("b", "c"));
    int value = -1;
    EXPECT_TRUE(dictionary.TryGetValue("c", value));
    EXPECT_EQ(value, 3);
    EXPECT_FALSE(dictionary.TryGetValue("a", value));
    EXPECT_EQ(value, 0);
    EXPECT_THROW(dictionary["a"], std::out_of_range);

    std::vector<std::pair<std::string, int>> tooShort(2);
    dictionary.CopyTo(tooShort, 1);
    EXPECT_THAT(TakeErrors(), ElementsAre("ArgumentException: arrayIndex"));
    EXPECT_EQ(tooShort[1].first, "");
}

TEST(StudioDictionary, LoadedDataWithARepeatedKeyFindsTheLastAndMarksTheFirst) {
    SerializableDictionary<std::string, int> dictionary;
    dictionary.list = {{"a", 1}, {"b", 2}, {"a", 3}};
    dictionary.OnAfterDeserialize();
    EXPECT_EQ(dictionary.Count(), 3);
    EXPECT_EQ(dictionary["a"], 3);
    EXPECT_EQ(std::distance(dictionary.begin(), dictionary.end()), 3);
    EXPECT_THAT(dictionary.GetKeysFirstIndexes(), ElementsAre(std::pair(0, 0), std::pair(1, 1), std::pair(2, 0)));
}

TEST(StudioDictionary, IsStoredAsItsListOfPairs) {
    SerializableDictionary<std::string, int> dictionary;
    dictionary.Set("b", 2);
    dictionary.Set("a", 1);
    const std::string text = ToJson(dictionary);
    EXPECT_EQ(text, R"({"IsSingleLineView":true,"list":[{"Key":"b","Value":2},{"Key":"a","Value":1}]})");
    SerializableDictionary<std::string, int> loaded;
    EXPECT_TRUE(FromJson(text, loaded).empty());
    EXPECT_THAT(loaded.Keys(), ElementsAre("b", "a"));
    EXPECT_EQ(loaded["a"], 1);
}

TEST(StudioCircularBuffer, OverwritesTheFarEndWhenFull) {
    CircularBuffer<int> buffer(3);
    for (int value : {1, 2, 3, 4}) buffer.PushBack(value);
    EXPECT_THAT(buffer.ToArray(), ElementsAre(2, 3, 4));
    EXPECT_EQ(buffer.Front(), 2);
    EXPECT_EQ(buffer.Back(), 4);
    EXPECT_EQ(buffer[0], 2);
    buffer.PushFront(9);
    EXPECT_THAT(buffer.ToArray(), ElementsAre(9, 2, 3));

    CircularBuffer<int> full(4, {1, 2, 3, 4});
    EXPECT_THAT(std::vector<int>(full.begin(), full.end()), ElementsAre(1, 2, 3, 4));
    full.PopFront();
    EXPECT_EQ(full.Back(), 4);
    EXPECT_THAT(full.ToArray(), ElementsAre(2, 3, 4));

    CircularBuffer<int> single(4);
    single.PushFront(7);
    EXPECT_EQ(single.Front(), 7);
    EXPECT_EQ(single.Back(), 7);
    EXPECT_EQ(single.Count(), 1);
}

TEST(StudioCircularBuffer, RefusesWhatItCannotServe) {
    CircularBuffer<int> buffer(4);
    buffer.PushBack(1);
    buffer.PushBack(2);
    try {
        (void)buffer[2];
        ADD_FAILURE();
    } catch (const std::out_of_range& fault) {
        EXPECT_STREQ(fault.what(), "Cannot access index 2. Buffer size is 2");
    }
    EXPECT_THROW((void)buffer[-1], std::out_of_range);
    buffer.PopFront();
    buffer.PopFront();
    EXPECT_TRUE(buffer.ToArray().empty());
    EXPECT_EQ(buffer.begin(), buffer.end());
    EXPECT_THROW(buffer.Front(), std::logic_error);
    EXPECT_THROW(buffer.PopBack(), std::logic_error);
    EXPECT_THROW(CircularBuffer<int>(0), std::invalid_argument);
    EXPECT_THROW(CircularBuffer<int>(1, {1, 2}), std::invalid_argument);
}

TEST(StudioCircularCollection, MovesRoundAndKeepsItsPlaceWhenAnElementGoes) {
    CircularCollection<std::string> letters({"a", "b", "c"});
    EXPECT_EQ(letters.Next(), "a");
    EXPECT_EQ(letters.Next(), "b");
    EXPECT_EQ(letters.Previous(), "a");
    EXPECT_EQ(letters.Previous(), "c");
    EXPECT_EQ(letters.GetElement(-1), "c");

    CircularCollection<int> numbers({1, 2, 3});
    numbers.SetIndex(0);
    numbers.Remove(1);
    EXPECT_EQ(numbers.CurrentIndex(), 0);
    CircularCollection<int> more({1, 2, 3, 4});
    more.SetIndex(2);
    more.Remove(1);
    EXPECT_EQ(more.CurrentIndex(), 1);

    // An index from outside that leads off the elements is refused, not read.
    more.SetIndex(17);
    EXPECT_THROW(more.CurrentCycled(), std::out_of_range);
    more.SetIndex(-5);
    EXPECT_THROW(more.Next(), std::out_of_range);
    CircularCollection<int> empty({});
    EXPECT_THROW(empty.Next(), std::out_of_range);
}

TEST_F(StudioUtilities, ASavableCollectionKeepsItsIndexInThePreferences) {
    CircularCollection<std::string> colours({"red", "green"});
    SavableCircularCollection<std::string> palette(colours, "palette");
    palette.Next();
    EXPECT_EQ(Preferences::Current().GetInt("palette_index", -9), 0);

    CircularCollection<std::string> fresh({"red", "green"});
    SavableCircularCollection<std::string> reloaded(fresh, "other");
    EXPECT_TRUE(reloaded.Load());
    EXPECT_EQ(fresh.CurrentIndex(), -1);
    // A stored index that the elements do not reach is refused.
    Preferences::Current().SetInt("other_index", 5);
    EXPECT_FALSE(reloaded.Load());
    EXPECT_EQ(fresh.CurrentIndex(), -1);
    Preferences::Current().SetInt("other_index", 1);
    EXPECT_TRUE(reloaded.Load());
    EXPECT_EQ(reloaded.CurrentCycled(), "green");
}

} // namespace
} // namespace sequora::studio
