/*
 * Runs web requests against a real server on the loopback address and checks bodies, progress,
 * failures, aborts, downloads and textures made from answers. The fixture gives the server one
 * route for each behaviour that a test needs, then starts it. Requests finish as frames are run,
 * so tests step the engine and sleep briefly in turn until a request says that it is done. The
 * server answers on threads of its own in real time, which is why waits are bounded by the clock
 * or by frames that each include a sleep. The last test stands apart, with its own engine and a
 * TLS server.
 */
#include "engine/platform/Web.h"

#include <sys/resource.h>

#include <csignal>

#include "engine/core/FileIo.h"
#include "engine/platform/DataFiles.h"
#include "engine/platform/Installation.h"
#include "engine/platform/LoopbackServer.h"
#include "engine/platform/WebTexture.h"
#include "engine/scene/Component.h"
#include "support/SceneTest.h"

namespace kerbside {
namespace {

using namespace std::chrono_literals;

// Written as a product of four, so that the route's four slices come out equal, at 25,000 bytes
// each.
constexpr int SlicedBytes = 4 * 25000;

class WebTest : public SceneTest {
protected:
    WebTest() {
        httplib::Server& routes = server.Server();
        routes.Get("/hello", [](const httplib::Request&, httplib::Response& response) {
            response.set_header("X-Kind", "greeting");
            response.set_content("hello", "text/plain");
        });
        routes.Post("/form", [](const httplib::Request& request, httplib::Response& response) {
            std::string echo = request.get_header_value("Content-Type") + "\n";
            // The server library keeps the decoded fields sorted by name, so the echo lists them
            // in that order and not in the order they were sent.
            for (const auto& [name, value] : request.params) echo += name + "=" + value + ";";
            response.set_content(echo, "text/plain");
        });
        routes.Get("/slow", [this](const httplib::Request&, httplib::Response& response) {
            // Long enough to outlast both the 0.3 s limit of the timeout case and the one second
            // that the abort test allows.
            server.Nap(3s);
            response.set_content("late", "text/plain");
        });
        routes.Get("/big", [](const httplib::Request&, httplib::Response& response) {
            // The size exceeds both the 1000 bytes allowed in the failure table and the 4096 bytes
            // allowed in the full disk test.
            response.set_content(std::string(10000, 'b'), "application/octet-stream");
        });
        // Sends its body in four slices, a while apart, so that a few frames pass between them.
        routes.Get("/sliced", [this](const httplib::Request&, httplib::Response& response) {
            // The length is announced ahead, which is what lets the client work out its progress.
            response.set_content_provider(SlicedBytes, "application/octet-stream",
                                          [this](size_t offset, size_t, httplib::DataSink& sink) {
                                              server.Nap(60ms);
                                              const std::string slice(SlicedBytes / 4, 's');
                                              sink.write(slice.data(), slice.size());
                                              // True keeps the transfer going. The last slice
                                              // starts at 75,000 and ends at exactly 100,000, so
                                              // it still counts as good.
                                              return offset + slice.size() <= SlicedBytes;
                                          });
        });
        // Says nothing of its length ahead, so that only the bytes themselves can show it to be too long.
        routes.Get("/chunked", [](const httplib::Request&, httplib::Response& response) {
            response.set_chunked_content_provider("application/octet-stream",
                                                  [](size_t offset, httplib::DataSink& sink) {
                                                      const std::string piece(1000, 'c');
                                                      sink.write(piece.data(), piece.size());
                                                      // The tenth piece starts at 9000 and ends the body
                                                      // at 10,000 bytes. A client that allows 2500 is
                                                      // already past its limit with the third piece, at
                                                      // 3000.
                                                      if (offset + piece.size() >= 10000) sink.done();
                                                      return true;
                                                  });
        });
        // Promises a long body, sends a little of it and hangs up.
        routes.Get("/cut", [](const httplib::Request&, httplib::Response& response) {
            response.set_content_provider(100000, "application/octet-stream",
                                          [](size_t, size_t, httplib::DataSink& sink) {
                                              sink.write("partial", 7);
                                              // False tells the server library to give up the
                                              // transfer, so the client gets 7 of the 100,000
                                              // bytes promised.
                                              return false;
                                          });
        });
        routes.Get("/chatty", [](const httplib::Request&, httplib::Response& response) {
            // The values alone come to 200,000 bytes, far more than an ordinary answer carries in
            // its headers.
            for (int i = 0; i < 2000; ++i) response.set_header("X-Filler-" + std::to_string(i), std::string(100, 'f'));
        });
        routes.Get("/picture", [](const httplib::Request&, httplib::Response& response) {
            Picture picture = Picture::Filled(3, 2, Colors::Blue);
            // A single odd pixel in the far corner of a picture that is not square would reveal
            // swapped axes or a flipped image.
            picture.Set(2, 1, Colors::Red);
            response.set_content(picture.EncodePng(), "image/png");
        });
        // Comes last, since routes have to be in place before the server starts.
        server.Start();
    }

    /// Runs frames until the request is done, for ten seconds at most.
    void Await(const WebRequest& request) {
        const auto end = std::chrono::steady_clock::now() + 10s;
        while (!request.IsDone() && std::chrono::steady_clock::now() < end) {
            Step();
            std::this_thread::sleep_for(1ms);
        }
        // A fatal failure here leaves only this helper; the test that called it carries on with
        // its next statement.
        ASSERT_TRUE(request.IsDone()) << request.Url();
    }

    LoopbackServer server;
};

TEST_F(WebTest, GetsTheBodyAndHeadersOnALaterFrame) {
    const WebRequest request = Web::Get(server.Url("/hello"));
    // Gives the answer time to arrive without running a frame. The request must still count as
    // unfinished, because results are handed over only when a frame runs.
    std::this_thread::sleep_for(50ms);
    EXPECT_FALSE(request.IsDone()) << "nothing finishes within the frame that asked";
    Await(request);
    EXPECT_TRUE(request.Succeeded()) << request.Error();
    EXPECT_EQ(request.ResponseCode(), 200);
    EXPECT_EQ(request.Text(), "hello");
    // The route sends the name as X-Kind; looking it up in small letters shows that case does not
    // matter.
    EXPECT_EQ(request.Header("x-kind"), "greeting");
    EXPECT_EQ(request.Progress(), 1);
    EXPECT_EQ(request.Error(), "");
}

TEST_F(WebTest, PostsFormFieldsUrlEncoded) {
    const WebRequest request =
        Web::PostForm(server.Url("/form"), {{"game_id", "kerbside"}, {"feedback", "Too fast & loud = 100%? Ça va"}});
    Await(request);
    ASSERT_TRUE(request.Succeeded()) << request.Error();
    // Spaces, the ampersand, the equals sign, the percent sign and letters outside ASCII all have
    // to survive encoding and decoding unchanged.
    EXPECT_EQ(request.Text(),
              "application/x-www-form-urlencoded\nfeedback=Too fast & loud = 100%? Ça va;game_id=kerbside;");
}

/// Waits for a request in a task, as game code does.
class Fetcher : public Component {
public:
    static void Describe(Type<Fetcher>&) {}

    // Takes the address by value, so that the coroutine owns it across suspension; a reference
    // could outlive the caller's temporary string. The answer and its frame number are stored only
    // after the request has resumed the task.
    Task Fetch(std::string url) {
        const WebRequest request = Web::Get(std::move(url));
        co_await request;
        answer = request.Text();
        answeredOnFrame = Time::Frame();
    }

    std::string answer;
    int64_t answeredOnFrame = -1;
};

TEST_F(WebTest, ATaskWaitsForItsRequest) {
    // The type has to be registered before the scene text can name it.
    Types().Add<Fetcher>();
    Build("- {name: F, Fetcher: {}}");
    Fetcher& fetcher = The<Fetcher>();
    const int64_t startedOnFrame = Time::Frame();
    fetcher.Start(fetcher.Fetch(server.Url("/hello")));
    // The request lives inside the task, so the test watches for the answer instead. The limit of
    // 1000 frames keeps a lost answer from hanging the run.
    for (int frame = 0; frame < 1000 && fetcher.answer.empty(); ++frame) {
        Step();
        std::this_thread::sleep_for(1ms);
    }
    EXPECT_EQ(fetcher.answer, "hello");
    EXPECT_GT(fetcher.answeredOnFrame, startedOnFrame);
}

TEST_F(WebTest, ReportsProgressAsTheBodyArrives) {
    const WebRequest request = Web::Get(server.Url("/sliced"));
    std::vector<float> seen;
    while (!request.IsDone()) {
        Step();
        // Notes a value only when it differs from the last one, which leaves a short list of the
        // steps that progress went through.
        if (seen.empty() || request.Progress() != seen.back()) seen.push_back(request.Progress());
        std::this_thread::sleep_for(2ms);
    }
    ASSERT_TRUE(request.Succeeded()) << request.Error();
    EXPECT_EQ(request.BytesReceived(), SlicedBytes);
    EXPECT_EQ(request.BytesExpected(), SlicedBytes);
    EXPECT_TRUE(std::ranges::is_sorted(seen));
    // The route pauses 60 ms before each slice while frames here are about 2 ms apart, so values
    // such as 0.25 or 0.5 should be seen on the way.
    EXPECT_TRUE(std::ranges::any_of(seen, [](float progress) { return progress > 0 && progress < 1; }))
        << "progress went straight from 0 to 1";
}

TEST_F(WebTest, FailuresSayWhatWentWrong) {
    struct Case {
        std::string url;
        WebOptions options;
        bool networkError;
        std::string reason;
    };
    // A 404 is a complete answer and so an HTTP error. The rest count as network errors, including
    // an answer that breaks a limit and an address refused for its form. The size limit is tried
    // with a length announced ahead and with a chunked body that announces none. The text "onnect"
    // matches the word with either a capital or a small first letter.
    const Case cases[] = {
        {server.Url("/missing"), {}, false, "404"},
        {server.Url("/slow"), {.totalSeconds = 0.3f}, true, "timed out"},
        {server.Url("/big"), {.maxBytes = 1000}, true, "larger than 1000 bytes"},
        {server.Url("/chunked"), {.maxBytes = 2500}, true, "larger than 2500 bytes"},
        {server.Url("/chatty"), {}, true, "headers are too long"},
        {server.Url("/cut"), {}, true, "transfer closed"},
        {"http://127.0.0.1:1/nothing-listens", {}, true, "onnect"},
        {"ftp://127.0.0.1/file", {}, true, "only http, https and file"},
        {"file:../outside", {}, true, "not a plain file path"},
    };
    for (const Case& test : cases) {
        const WebRequest request = Web::Get(test.url, test.options);
        Await(request);
        EXPECT_FALSE(request.Succeeded()) << test.url;
        EXPECT_EQ(request.IsNetworkError(), test.networkError) << test.url;
        // With the check before it, this makes sure that a failure is of exactly one of the two
        // kinds.
        EXPECT_EQ(request.IsHttpError(), !test.networkError) << test.url;
        EXPECT_THAT(request.Error(), testing::HasSubstr(test.reason)) << test.url;
    }
}

TEST_F(WebTest, AnAbortedRequestEndsAtOnce) {
    WebRequest request = Web::Get(server.Url("/slow"));
    // Two frames let the request get under way, so that the abort meets a transfer in progress.
    Step(2);
    request.Abort();
    // No frame runs between the abort and this check, so the request has to be finished by the
    // call itself.
    EXPECT_TRUE(request.IsDone());
    EXPECT_TRUE(request.IsNetworkError());
    EXPECT_EQ(request.Error(), "aborted");
    const auto start = std::chrono::steady_clock::now();
    // The route holds its answer back for three seconds; frames that waited for it would break the
    // one second allowed.
    Step(3);
    EXPECT_LT(std::chrono::steady_clock::now() - start, 1s) << "the transfer goes on after its abort";
}

TEST_F(WebTest, ADownloadReplacesTheFileOnlyWhenWhole) {
    // This content is the witness: it has to survive both failed downloads and give way only to
    // the complete one.
    ASSERT_TRUE(DataFiles::Write("cars/taxi", "earlier"));

    const WebRequest cut = Web::Download(server.Url("/cut"), "cars/taxi");
    Await(cut);
    EXPECT_TRUE(cut.IsNetworkError());
    // An error page also arrives as a whole body, but must not be stored as if it were the file.
    const WebRequest missing = Web::Download(server.Url("/missing"), "cars/taxi");
    Await(missing);
    EXPECT_TRUE(missing.IsHttpError());
    EXPECT_EQ(*DataFiles::Read("cars/taxi"), "earlier");

    const WebRequest whole = Web::Download(server.Url("/big"), "cars/taxi");
    Await(whole);
    EXPECT_TRUE(whole.Succeeded()) << whole.Error();
    EXPECT_EQ(DataFiles::Size("cars/taxi"), 10000);
    EXPECT_EQ(whole.Text(), "") << "a download to a file keeps no copy in memory";
    // Searches the whole data folder, because the failed downloads must clear away their
    // unfinished files too.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dataFolder.Path())) {
        EXPECT_FALSE(entry.path().string().ends_with(".partial")) << "left behind: " << entry.path();
    }
}

TEST_F(WebTest, AFullDiskFailsADownloadAndKeepsTheEarlierFile) {
    ASSERT_TRUE(DataFiles::Write("cars/taxi", "earlier"));
    // No file of this process may grow beyond 4 KiB: the system fails the write as a full disk would.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    // The body of 10,000 bytes passes the limit of 4096 part of the way through, so the write
    // fails after the download has begun.
    const rlimit small{4096, limit.rlim_max};
    setrlimit(RLIMIT_FSIZE, &small);
    const WebRequest request = Web::Download(server.Url("/big"), "cars/taxi");
    Await(request);
    // Still runs when the wait fails, because the assertion inside Await leaves only that helper.
    // Otherwise the limit would stay in force for whatever the process writes next.
    setrlimit(RLIMIT_FSIZE, &limit);

    EXPECT_TRUE(request.IsNetworkError());
    EXPECT_THAT(request.Error(), testing::HasSubstr("cannot write"));
    EXPECT_EQ(*DataFiles::Read("cars/taxi"), "earlier");
    EXPECT_FALSE(std::filesystem::exists(dataFolder.Path() / "cars/taxi.partial"));
}

TEST_F(WebTest, ADownloadStaysInTheDataFolder) {
    const WebRequest request = Web::Download(server.Url("/big"), "../escaped");
    Await(request);
    EXPECT_TRUE(request.IsNetworkError());
    // The name leads one level up from the data folder, so that is where a stray file would have
    // to appear.
    EXPECT_FALSE(std::filesystem::exists(dataFolder.Path().parent_path() / "escaped"));
}

TEST_F(WebTest, AFileAddressReadsALocalFile) {
    const std::filesystem::path file = dataFolder.Path() / "local.txt";
    ASSERT_TRUE(WriteFile(file, "from disk"));
    const WebRequest request = Web::Get("file://" + file.string());
    Await(request);
    EXPECT_TRUE(request.Succeeded()) << request.Error();
    EXPECT_EQ(request.Text(), "from disk");

    // A local source goes the same way as a web one: the copy lands in the data folder under the
    // name given.
    const WebRequest copy = Web::Download("file://" + file.string(), "copy.txt");
    Await(copy);
    EXPECT_EQ(*DataFiles::Read("copy.txt"), "from disk");
}

TEST_F(WebTest, APictureBecomesATexture) {
    const WebRequest request = Web::Get(server.Url("/picture"));
    Await(request);
    const Result<Asset<Texture>> texture = TextureFrom(request);
    ASSERT_TRUE(texture) << texture.Error();
    EXPECT_EQ((*texture)->Size(), Vec2(3, 2));
    EXPECT_EQ((*texture)->Pixels().At(2, 1), Colors::Red);

    // This request succeeds, so the missing texture is down to its body, plain text that cannot be
    // read as a picture.
    const WebRequest notAPicture = Web::Get(server.Url("/hello"));
    Await(notAPicture);
    EXPECT_FALSE(TextureFrom(notAPicture));
}

TEST_F(WebTest, NothingGoesOutWhenTheNetworkIsOff) {
    // The server is running and the route exists, so only this setting can make the request fail.
    Installation::Override("network", "offline");
    const WebRequest request = Web::Get(server.Url("/hello"));
    Await(request);
    EXPECT_TRUE(request.IsNetworkError());
    EXPECT_THAT(request.Error(), testing::HasSubstr("not reachable"));
}

TEST(WebTlsTest, RefusesAServerWhoseCertificateIsNotTrusted) {
    // The same file is passed as certificate and as private key, so it has to hold both.
    const std::string pem = (TestFiles() / "SelfSigned.pem").string();
    LoopbackServer server(std::make_unique<httplib::SSLServer>(pem.c_str(), pem.c_str()));
    // Stops here if the certificate or key could not be loaded, since the request would then fail
    // for another reason than the one under test.
    ASSERT_TRUE(server.Server().is_valid());
    server.Server().Get("/", [](const httplib::Request&, httplib::Response& response) {
        response.set_content("secret", "text/plain");
    });
    server.Start("https");

    TemporaryFolder data;
    Engine engine({.data = data.Path()});
    // Without the scene fixture the test has to add the services itself and run the frames by
    // hand.
    engine.Add<Installation>(engine.Options());
    engine.Add<Web>();
    const WebRequest request = Web::Get(server.Url("/"));
    for (int frame = 0; frame < 5000 && !request.IsDone(); ++frame) {
        engine.RunFrame(1.f / 30);
        std::this_thread::sleep_for(1ms);
    }
    EXPECT_TRUE(request.IsNetworkError());
    // The route would answer "secret"; an empty text shows that nothing of the body reached the
    // caller.
    EXPECT_EQ(request.Text(), "");
    EXPECT_THAT(request.Error(), testing::HasSubstr("certificate"));
}

}  // namespace
}  // namespace kerbside
