/*
 * Runs the web request service against an HTTP server in this process and checks when a callback
 * runs, on which thread and with what result. A test sets how the server behaves, issues a Get
 * whose callback stores into a local, then steps engine frames until that local is filled. Both
 * frames and real time have to pass: the exchange goes on between frames, but its callback waits
 * for a frame. The escaping test at the end needs neither engine nor server.
 */
#include "engine/services/WebRequests.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Engine.h"
#include "tests/support/LocalHttpServer.h"

namespace {

using Eng::WebRequestResult;
using Eng::WebResponse;
using TestSupport::LocalHttpServer;

// Requests against a server in this process; nothing leaves the machine.
class WebRequestsTest : public ::testing::Test {
protected:
    // Steps frames, letting real time pass for the worker, until `done` or five seconds.
    bool StepUntil(const std::function<bool()>& done) {
        // The steady clock keeps the limit right if the system clock is changed. At 5 ms or more a
        // turn, the limit allows about 1000 frames at most.
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!done() && std::chrono::steady_clock::now() < giveUp) {
            engine.Step(0.01);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        // Asked once more, since the last step before the limit may have made it true.
        return done();
    }
    // One request to completion.
    std::optional<WebResponse> Fetch(const std::string& url, double timeoutSeconds = 5.0) {
        std::optional<WebResponse> response;
        web.Get(url, timeoutSeconds, [&](const WebResponse& r) { response = r; });
        // Giving up needs no report of its own: the optional stays empty, and the caller asserts
        // on that.
        StepUntil([&] { return response.has_value(); });
        return response;
    }

    // The service is built from the engine, so the engine is declared first; members die in
    // reverse order, so it also outlives the service.
    Eng::Engine engine;
    Eng::WebRequests web{engine};
    LocalHttpServer server;
};

TEST_F(WebRequestsTest, AnAnswerCompletesOnTheMainThreadInsideAFrame) {
    server.Answer(200, "hello");
    engine.Step(0.01);  // idle frames first: the service rests until asked
    engine.Step(0.01);
    std::optional<WebResponse> response;
    bool inFrame = false;
    std::thread::id thread;
    web.Get(server.Url("/status?x=1"), 5.0, [&](const WebResponse& r) {
        response = r;
        inFrame = engine.inFrame();
        thread = std::this_thread::get_id();
    });
    // Time passes but no frame is stepped, so the answer can arrive without being delivered.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_FALSE(response) << "never inside the call, nor outside a frame";
    ASSERT_TRUE(StepUntil([&] { return response.has_value(); }));

    EXPECT_TRUE(inFrame);
    EXPECT_EQ(thread, std::this_thread::get_id());
    EXPECT_TRUE(response->ok());
    EXPECT_EQ(response->statusCode, 200);
    EXPECT_EQ(response->text, "hello");
    EXPECT_TRUE(response->error.empty());
    // The query travels with the path, and one Get makes exactly one request.
    EXPECT_EQ(server.requests(), std::vector<std::string>{"GET /status?x=1 HTTP/1.1"});
    EXPECT_EQ(web.pendingCount(), 0);
}

// One way to fail and what the response must then say. A statusCode of 0 means no HTTP answer
// came; timedOut also picks the short time-out in the test.
struct FailureCase {
    const char* name;
    std::function<std::string(LocalHttpServer&)> arrange;  // gives the address
    WebRequestResult result;
    long statusCode;
    bool timedOut;
};

class WebRequestFailureTest : public WebRequestsTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(WebRequestFailureTest, EveryFailureCompletesWithAnError) {
    const FailureCase& c = GetParam();
    // Only the stalled request waits for its time-out; the others have time to spare on a busy machine.
    const std::optional<WebResponse> response = Fetch(c.arrange(server), c.timedOut ? 0.3 : 5.0);
    ASSERT_TRUE(response);
    EXPECT_FALSE(response->ok());
    EXPECT_EQ(response->result, c.result);
    EXPECT_EQ(response->statusCode, c.statusCode);
    EXPECT_EQ(response->timedOut, c.timedOut);
    EXPECT_FALSE(response->error.empty());
}

// Only the 503 is a ProtocolError, because there the server did answer. The last lambda makes each
// name the suffix of its test, so names must be unique and hold only letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, WebRequestFailureTest,
    ::testing::Values(
        FailureCase{"Refused", [](LocalHttpServer&) { return LocalHttpServer::RefusingUrl(); },
                    WebRequestResult::ConnectionError, 0, false},
        FailureCase{"Stalled",
                    [](LocalHttpServer& s) {
                        s.Stall();
                        return s.Url();
                    },
                    WebRequestResult::ConnectionError, 0, true},
        FailureCase{"ErrorStatus",
                    [](LocalHttpServer& s) {
                        s.Answer(503, "busy");
                        return s.Url();
                    },
                    WebRequestResult::ProtocolError, 503, false},
        FailureCase{"NotTheWeb", [](LocalHttpServer&) { return std::string("file:///etc/hostname"); },
                    WebRequestResult::ConnectionError, 0, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WebRequestsTest, ACancelledRequestNeverCompletes) {
    server.Stall();
    bool completed = false;
    // The 0.2 s time-out is short on purpose: if Cancel failed, the request would time out and
    // complete during the frames at the end.
    const auto stalled = web.Get(server.Url("/stalled"), 0.2, [&](const WebResponse&) { completed = true; });
    // Waits until the server has seen the request, so that Cancel meets one already under way.
    ASSERT_TRUE(StepUntil([&] { return server.requestCount() == 1; }));
    web.Cancel(stalled);
    EXPECT_EQ(web.pendingCount(), 0);

    // One that finished but was not yet delivered is dropped as well.
    server.Answer(200, "late");
    const auto answered = web.Get(server.Url("/answered"), 5.0, [&](const WebResponse&) { completed = true; });
    ASSERT_TRUE(StepUntil([&] { return server.requestCount() == 2; }));
    // Lets the answer come in without a frame that could deliver it.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    web.Cancel(answered);
    web.Cancel(answered);  // twice does nothing
    // At least 400 ms pass here, twice the stalled request's time-out.
    for (int i = 0; i < 40; ++i) {
        engine.Step(0.01);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_FALSE(completed);
}

TEST_F(WebRequestsTest, RequestsRunSideBySideAndTheServiceCanGoWithOneStillRunning) {
    server.Stall();
    // A service of the test's own, as the fixture's cannot be destroyed halfway through.
    auto service = std::make_unique<Eng::WebRequests>(engine);
    bool stalledCompleted = false;
    // With 30 s to go, the request cannot end by itself while the test runs.
    service->Get(server.Url("/slow"), 30.0, [&](const WebResponse&) { stalledCompleted = true; });
    ASSERT_TRUE(StepUntil([&] { return server.requestCount() == 1; }));

    // The stalled request holds nothing up.
    LocalHttpServer other;
    other.Answer(200, "fast");
    std::optional<WebResponse> fast;
    service->Get(other.Url(), 5.0, [&](const WebResponse& r) { fast = r; });
    ASSERT_TRUE(StepUntil([&] { return fast.has_value(); }));
    EXPECT_EQ(fast->text, "fast");

    service.reset();  // abandons the stalled one
    // A callback still tied to the engine after the service has gone would show up in this frame.
    engine.Step(0.01);
    EXPECT_FALSE(stalledCompleted);
}

TEST(EscapeUrlTest, LettersDigitsAndFourMarksStaySpacesBecomePlusOtherBytesAreEscaped) {
    // A plus sign becomes %2B, which keeps it apart from a space. Escaping works on bytes, so the
    // two UTF-8 bytes of the accented letter give two escapes. The explicit length 5 keeps the
    // zero byte and the x behind it in the string.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"A-z_0.9~", "A-z_0.9~"},
        {"hello world", "hello+world"},
        {"a+b&c=d/e?f#g", "a%2Bb%26c%3Dd%2Fe%3Ff%23g"},
        {"caf\xC3\xA9", "caf%C3%A9"},
        {std::string("nul\0x", 5), "nul%00x"},
        {"", ""},
    };
    for (const auto& [text, escaped] : cases) EXPECT_EQ(Eng::EscapeURL(text), escaped) << text;
}

}  // namespace
