#include "vexl/http.h"

#include <fmt/core.h>

#include <future>

#include "native/started_core.h"
#include "support/temp_folder.h"

namespace vorn {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class VexlHttp : public StartedCore {
protected:
    static inline std::vector<std::string> sAnswers;

    VexlHttp() {
        sAnswers.clear();
        vexlcore_getMainRecvQueue(mainQueue, sizeof mainQueue);
        Install();
    }
    ~VexlHttp() override {
        vexlhttp_uninstall();
        release.set_value();
    }

    static void Install() {
        const VexlHttpCallbacks table{[](int handle, int ok, const char*, int code, const char* body, int other) {
            sAnswers.push_back(fmt::format("#{} ok={} code={} other={} {}", handle, ok, code, other, body));
        }};
        vexlhttp_install(&table, sizeof table);
    }

    httplib::Server& Routed() {
        const auto echo = [](const httplib::Request& request, httplib::Response& response) {
            response.set_content(fmt::format("{}|{}x{}", request.body, request.get_header_value_count("token"),
                                             request.get_header_value("token")),
                                 "text/plain");
        };
        server.Post("/echo", echo).Get("/echo", echo);
        server.Post("/moved", [](const auto&, auto& response) { response.set_redirect("/echo"); });
        server.Post("/hang", [this](const auto&, auto&) {
            isHanging = true;
            released.wait();
        });
        return server;
    }

    void Post(const std::string& url, int handle, const char* body = "") {
        ASSERT_EQ(vexlhttp_httpPost(url.c_str(), body, mainQueue, 7, handle), 0);
    }

    [[nodiscard]] static bool Answered(size_t count) {
        return TickUntil([&] { return sAnswers.size() >= count; });
    }

    char mainQueue[100]{};
    std::promise<void> release;
    std::shared_future<void> released = release.get_future();
    std::atomic<bool> isHanging = false;
    httplib::Server server;
    Serving serving{Routed()};
};

TEST_F(VexlHttp, AnswersEachRequestOnceInOrderAndIsOkOnlyFor2xx) {
    Post(serving.Url() + "/echo", 4, "hello");
    Post(serving.Url() + "/missing", 5);
    Post(serving.Url() + "/moved", 6);
    Post("http://127.0.0.1:1/", 7);
    Post("file:///etc/passwd", 8);
    EXPECT_THAT(sAnswers, IsEmpty());

    ASSERT_TRUE(Answered(5));
    vexlcore_tick(0);
    EXPECT_THAT(sAnswers,
                ElementsAre("#4 ok=1 code=200 other=7 hello|0x", "#5 ok=0 code=404 other=7 ",
                            "#6 ok=0 code=302 other=7 ", "#7 ok=0 code=-1 other=7 ", "#8 ok=0 code=-1 other=7 "));
    EXPECT_THAT(sReports, Contains("vorn_an_httperror url=" + serving.Url() + "/missing&error=status 404"));
}

TEST_F(VexlHttp, AHeaderReplacesItsNamesakeAndBelongsToOneMethod) {
    vexlhttp_addHeader(VEXL_HTTP_POST, "Token", "old");
    vexlhttp_addHeader(VEXL_HTTP_POST, "token", "new");
    EXPECT_LT(vexlhttp_addHeader(VEXL_HTTP_POST, "other", "x\r\ntoken: smuggled"), 0);
    EXPECT_LT(vexlhttp_addHeader(VEXL_HTTP_UNKNOWN, "token", "x"), 0);
    Post(serving.Url() + "/echo", 1);
    vexlhttp_httpGet((serving.Url() + "/echo").c_str(), mainQueue, 0, 2);
    vexlhttp_clearHeader(VEXL_HTTP_POST);
    Post(serving.Url() + "/echo", 3);

    ASSERT_TRUE(Answered(3));
    EXPECT_THAT(sAnswers, ElementsAre(HasSubstr("|1xnew"), HasSubstr("|0x"), HasSubstr("|0x")));
}

TEST_F(VexlHttp, AnAnswerWaitsInTheQueueThatWasNamed) {
    const std::string url = serving.Url() + "/echo";
    EXPECT_LT(vexlhttp_httpPost(url.c_str(), "", "side", 0, 1), 0);
    vexlhttp_createRecvQueue("side");
    vexlhttp_httpPost(url.c_str(), "", "side", 0, 1);
    Post(url, 2);

    ASSERT_TRUE(Answered(1));
    EXPECT_THAT(sAnswers, ElementsAre(HasSubstr("#2")));
    vexlhttp_tickRecvQueue("side");
    EXPECT_THAT(sAnswers, ElementsAre(HasSubstr("#2"), HasSubstr("#1")));
    EXPECT_EQ(vexlhttp_destroyRecvQueue("side"), 0);
    EXPECT_LT(vexlhttp_destroyRecvQueue(mainQueue), 0);
}

TEST_F(VexlHttp, ASilentServerRunsIntoTheTimeOut) {
    vexlhttp_setTimeout(1, 1);
    Post(serving.Url() + "/hang", 1);
    ASSERT_TRUE(Answered(1));
    EXPECT_THAT(sAnswers, ElementsAre(HasSubstr("ok=0 code=-1")));
}

TEST_F(VexlHttp, UninstallingAbandonsWhatIsUnderWayOrQueued) {
    vexlhttp_setTimeout(3600, 3600);
    Post(serving.Url() + "/echo", 1);
    Post(serving.Url() + "/hang", 2);
    ASSERT_TRUE(WaitUntil([] {}, [&] { return isHanging.load(); }));
    vexlhttp_uninstall();

    Install();
    Post(serving.Url() + "/echo", 3);
    ASSERT_TRUE(Answered(1));
    EXPECT_THAT(sAnswers, ElementsAre(HasSubstr("#3")));
}

TEST_F(VexlHttp, ACertificateThatNobodyVouchesForIsRefused) {
    const TempFolder folder;
    const std::string key = folder.Path() / "key.pem";
    const std::string certificate = folder.Path() / "certificate.pem";
    const std::string command =
        fmt::format("openssl req -x509 -newkey ed25519 -nodes -subj /CN=127.0.0.1 -keyout {} -out {} 2>/dev/null", key,
                    certificate);
    ASSERT_EQ(std::system(command.c_str()), 0);
    httplib::SSLServer impostor(certificate.c_str(), key.c_str());
    const Serving secure(impostor);

    Post(secure.Url("https"), 1);
    ASSERT_TRUE(Answered(1));
    EXPECT_THAT(sAnswers, ElementsAre(HasSubstr("ok=0 code=-1")));
    EXPECT_THAT(sReports, Contains(HasSubstr("cert")));
}

}  // namespace
}  // namespace vorn
