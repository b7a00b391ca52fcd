/*
 * Checks the performance metrics, the two frame profilers and the system report.
 * PerformanceAnalytics samples its groups of counters as frames run, and each group can be
 * switched off, after which it neither samples nor appears in the collected text. The frame
 * profilers instead listen to the renderer's begin and end events and store split timings for a
 * limited number of frames. The report gathers facts by category and formats them as aligned text.
 */
#include "engine/core/time.h"
#include "engine/render/renderer.h"
#include "studio_module/performance/performance_analytics.h"
#include "studio_module/system_information.h"
#include "support/world_test.h"

#include <thread>

namespace sequora::studio {
namespace {

using namespace engine;
using testing::ElementsAre;

class StudioPerformance : public WorldTest {
protected:
    // Initialize runs before any frame, so the buffers that the tests count start empty.
    StudioPerformance() { analytics.Initialize(); }

    PerformanceAnalytics& analytics = Object::Create("PerformanceAnalytics").Add<PerformanceAnalytics>();
};

TEST_F(StudioPerformance, KeepsTheLastMinuteOfFramesAndAveragesThemAll) {
    FpsMetrics& fps = analytics.FPSMetrics();
    // Frame times that a float holds exactly, so that their rates are whole.
    for (int frame = 0; frame < 60; ++frame) fps.SampleFps(1.0f / 32);
    fps.SampleFps(1.0f / 128);
    // The buffer holds 60 samples and drops the oldest, but the average also covers what was
    // dropped: (60 × 32 + 128) / 61 is about 33.57. Averaging the buffer alone would give 33.6.
    EXPECT_EQ(fps.Fps->size(), 60u);
    EXPECT_EQ(fps.Fps->back(), 128);
    EXPECT_NEAR(fps.AverageFPS(), (60 * 32 + 128) / 61.0f, 0.01f);
}

TEST(StudioFpsMedians, TakeTheUpperMiddleAndTheRunOfAllFrames) {
    FpsMetrics fps;
    for (float rate : {32.0f, 64.0f, 64.0f}) fps.SampleFps(1 / rate);
    EXPECT_EQ(fps.FpsMedianTotal(), 64);
    FpsMetrics two;
    for (float rate : {32.0f, 64.0f}) two.SampleFps(1 / rate);
    // With an even number of samples the upper of the two middle values is taken, 64 here, and not
    // their mean of 48.
    EXPECT_EQ(two.FpsMedianSamples(), 64);
    EXPECT_EQ(FpsMetrics().FpsMedianTotal(), 0);
}

TEST_F(StudioPerformance, AFrameOfNoGameTimeHasNoRate) {
    // At scale 0 a frame's game time is 0, and a rate of 1 / 0 must not enter the buffer or the
    // average.
    Time::SetScale(0);
    RunFrames(5);
    EXPECT_TRUE(analytics.FPSMetrics().Fps->empty());
    EXPECT_EQ(analytics.FPSMetrics().AverageFPS(), 0);
    Time::SetScale(1);
    RunFrames(3);
    // A rate is cut toward zero, and a sixtieth of a second is a little more than a float holds.
    EXPECT_EQ(analytics.FPSMetrics().Fps->back(), 59);
}

TEST_F(StudioPerformance, TheLongestFrameOfEachSecondIsKept) {
    // 2.05 seconds closes two whole seconds, and the started third one is not stored yet. The
    // frames are equally long, so the longest is FrameTime.
    RunFor(2.05f);
    ASSERT_EQ(analytics.FPSMetrics().MaxDeltaTimes->size(), 2u);
    EXPECT_FLOAT_EQ(analytics.FPSMetrics().MaxDeltaTimes->back(), FrameTime);
}

TEST_F(StudioPerformance, CountersAreReadFromTheEngineWhateverTheyAreGiven) {
    RunFrames(2);
    const MemoryMetrics& memory = analytics.GetMemoryMetrics();
    EXPECT_GT(memory.TotalUsedMemory->back(), 0);
#ifndef __SANITIZE_ADDRESS__
    // The sanitizer's allocator keeps no such count.
    EXPECT_GT(memory.GcUsedMemory->back(), 0);
#endif
    EXPECT_EQ(analytics.GetRenderMetrics().DrawCalls->back(), 0) << "nothing was drawn";
    EXPECT_GE(analytics.CPUMetrics().CpuTime->back(), 0);
    EXPECT_FALSE(analytics.GPUMetrics().IsValid()) << "the engine keeps no GPU timings";

    CustomProfilerRecorder draws(ProfilerCategory::Render, "Draw Calls Count", 60);
    std::vector<std::string> warnings;
    const Subscription watch = log::OnLine.Subscribe([&](log::Level level, std::string_view line) {
        if (level == log::Level::Warning) warnings.emplace_back(line);
    });
    // The 5 is thrown away: the recorder stores the engine's own count, 0 here, and warns the
    // caller.
    draws.SampleValue(5);
    EXPECT_EQ(draws.back(), 0);
    EXPECT_THAT(warnings, ElementsAre("You don't need to pass the value to SampleValue() of CustomProfilerRecorder."));
    // The name and its colon are printed only when a name was given.
    EXPECT_EQ(CustomPerformanceRecorder<int>(60, "FPS").ToString(), "FPS: []");
    EXPECT_EQ(CustomPerformanceRecorder<int>(60).ToString(), "[]");
}

TEST_F(StudioPerformance, MemoryIsReadTwiceASecondAndSampledEveryFrame) {
    RunFrames(1);
    const MemoryMetrics& memory = analytics.GetMemoryMetrics();
    const std::int64_t before = memory.TotalUsedMemory->back();
    // Memory that the process really holds, written to its last page.
    std::vector<char> held(std::size_t{64} << 20, 1);
    // 0.3 seconds stays inside the half second between readings, so every frame repeats the old
    // value. At 60 frames a second that adds 18 samples to the first, 19 in all.
    RunFor(0.3f);
    EXPECT_EQ(memory.TotalUsedMemory->back(), before) << "the last reading stands";
    EXPECT_EQ(memory.TotalUsedMemory->size(), 1u + RoundToInt(0.3f / FrameTime));
    // Brings the total to 0.6 seconds, past the next reading.
    RunFor(0.3f);
    // The block is 64 MiB, but growth of 32 MiB is enough to pass, which leaves room for memory
    // the process gives back meanwhile. Naming held here also uses the block after the reading.
    EXPECT_GT(memory.TotalUsedMemory->back(), before + (std::int64_t{32} << 20)) << held.back();
}

TEST_F(StudioPerformance, ADisabledGroupIsNeitherSampledNorReported) {
    // Switched off before the first frame, so that no memory sample can exist at all.
    analytics.GetMemoryMetrics().SetEnabled(false);
    RunFrames(2);
    const std::string report = analytics.CollectAllAvailableData();
    EXPECT_THAT(report, testing::Not(testing::HasSubstr("Memory")));
    EXPECT_THAT(report, testing::StartsWith("Static Batches Count: [0, 0]\nVertices Count: [0, 0]\n"));
    EXPECT_THAT(report, testing::HasSubstr("\nGPU Time: []\nCPU Time: ["));
    // Two frames do not fill a second, so the list of longest frames is still empty while the
    // rates are already there.
    EXPECT_THAT(report, testing::HasSubstr("\nFPS: [59, 59]\nMax Delta Times: []\n"));
    EXPECT_THAT(report, testing::EndsWith("AverageFPS: 59\nFpsMedianSamples: 59\nFpsMedianTotal: 59\n"));
    // A disabled group's recorders are null, so code that reads them has to check first.
    EXPECT_EQ(analytics.GetMemoryMetrics().TotalUsedMemory, nullptr);
}

TEST_F(StudioPerformance, TheStatisticsReadADisabledGroupAsNothing) {
    const std::vector<InfoEntry> statistics = StandardSystemInformationService::GetStatisticsSet();
    ASSERT_EQ(statistics.size(), 5u);
    EXPECT_EQ(statistics[2].Title(), "Draw Calls Count");
    analytics.GetRenderMetrics().SetEnabled(false);
    // The entries were made while the group was enabled and still show 0 now, so their values are
    // fetched when the text is asked for and must cope with null recorders.
    for (const InfoEntry& entry : statistics) EXPECT_EQ(entry.ValueText(), "0") << entry.Title();
}

TEST_F(WorldTest, TheFrameProfilerSplitsFramesAndKeepsTheLast400) {
    FrameProfiler& profiler = Make<FrameProfiler>();
    RunFrames();
    // A frame is recorded only once the next one begins, so after one frame there is nothing, and
    // after two there is one record.
    EXPECT_EQ(profiler.AverageFrameTime(), 0) << "nothing recorded yet";
    RunFrames();
    ASSERT_EQ(profiler.FrameBuffer().Count(), 1);
    EXPECT_FLOAT_EQ(static_cast<float>(profiler.FrameBuffer().Back().FrameTime), FrameTime);
    EXPECT_FLOAT_EQ(profiler.AverageFrameTime(), FrameTime);
    EXPECT_EQ(profiler.FrameBuffer().Back().RenderTime, 0) << "no camera drew";
    const ProfilerFrame& frame = profiler.FrameBuffer().Back();
    EXPECT_GE(frame.OtherTime, 0);
    EXPECT_GE(frame.UpdateTime, 0);

    // With the two frames above this makes 402, more than the buffer keeps, so the oldest records
    // must have been dropped.
    RunFrames(400);
    EXPECT_EQ(profiler.FrameBuffer().Count(), 400);
    profiler.Owner().Destroy();
    RunFrames();
    // The renderer's events outlive the profiler. Raising them after its destruction reaches freed
    // memory unless it has unsubscribed.
    Renderer::OnBeginFrame.Raise();
    Renderer::OnEndFrame.Raise();
}

TEST_F(WorldTest, TheRenderPipelineProfilerTimesFromTheStartOfDrawingToTheEndOfTheFrame) {
    RPFrameProfiler& profiler = Make<RPFrameProfiler>();
    RunFrames();
    Renderer::OnBeginFrame.Raise();
    // sleep_for waits at least the time given, so 3 ms is a sure lower bound for the 0.003 seconds
    // below.
    std::this_thread::sleep_for(std::chrono::milliseconds(3));
    Renderer::OnEndFrame.Raise();
    // The record is closed by the following frame, so one more has to run before Back() holds the
    // timing.
    RunFrames();
    EXPECT_GE(profiler.FrameBuffer().Back().RenderTime, 0.003);
}

TEST_F(WorldTest, TheSystemReportGroupsItsFactsAndAlignsThem) {
    StandardSystemInformationService service;
    const std::vector<std::string> categories = service.GetCategories();
    EXPECT_EQ(categories.front(), "System");
    EXPECT_EQ(categories.back(), "Graphics - Features");
    EXPECT_THAT(categories, testing::Contains("Display"));

    const auto report = service.CreateReport();
    // Looks through the rows of the first category, where the device name appears only if
    // CreateReport is passed true.
    const auto hasDeviceName = [](const auto& rows) {
        return std::ranges::any_of(rows.front().second, [](const auto& row) { return row.first == "Device Name"; });
    };
    EXPECT_FALSE(hasDeviceName(report));
    EXPECT_TRUE(hasDeviceName(service.CreateReport(true)));

    // The longest title sets the column: 14 characters plus 3 spaces is 17. So DPI gets 14 spaces,
    // On gets 15 and Broken gets 11. The entry that throws shows its exception's type instead of
    // spoiling the whole block.
    const std::vector<InfoEntry> entries{
        InfoEntry::Create("Fourteen chars", std::string("x")), InfoEntry::Create("DPI", 96.0f),
        InfoEntry::Create("On", true),
        InfoEntry::Create("Broken", []() -> InfoValue { throw std::out_of_range("no"); })};
    EXPECT_EQ(StandardSystemInformationService::InfoBlockToString(entries),
              "<color=#BCBCBC>Fourteen chars: </color>   x\n"
              "<color=#BCBCBC>DPI: </color>" +
                  std::string(14, ' ') +
                  "96\n"
                  "<color=#BCBCBC>On: </color>" +
                  std::string(15, ' ') +
                  "\u2713\n"
                  "<color=#BCBCBC>Broken: </color>" +
                  std::string(11, ' ') + "Error (std::out_of_range)");
    EXPECT_EQ(StandardSystemInformationService::InfoBlockToString({}), "");

    // An unknown category gives an empty result and one logged error, which TakeErrors must
    // collect.
    EXPECT_TRUE(service.GetInfo("Nowhere").empty());
    EXPECT_THAT(TakeErrors(), ElementsAre("[SystemInformationService] Category not found: Nowhere"));
}

} // namespace
} // namespace sequora::studio
