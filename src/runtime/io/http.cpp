/*
 * Sends GET and form requests through Qt and hands back their results from `deliver`, not from the
 * call that sends them. `send` queues even a request it refuses, so that a bad address reaches the
 * callback by the same way as an answer. A request ends when its reply finishes or when it is
 * refused; `deliver` then takes it off the list and calls back. Replies advance only while Qt's
 * events are processed, which `awaitLoopback` does itself.
 */
#include "runtime/io/http.h"

#include <algorithm>

#include <QCoreApplication>
#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>

#include "runtime/core/dispatch.h"
#include "runtime/core/strings.h"
#include "runtime/qt/convert.h"
#include "runtime/time/scheduler.h"

namespace qf {

struct Http::Network {
    QNetworkAccessManager manager;
};

struct Http::Request {
    RequestId id = 0;
    Done done;
    bool awaited = false;
    double deadline = 0;
    std::unique_ptr<QNetworkReply> reply;
    /// Why the request was ended from our side.
    std::string refusal;

    // The refusal is tested first because a request refused before sending has no reply.
    bool hasEnded() const { return !refusal.empty() || reply->isFinished(); }

    void refuse(std::string reason) {
        if (refusal.empty()) refusal = std::move(reason);
        if (reply) reply->abort();
    }

    // The refusal comes before the reply's own error, which after an abort would only tell that
    // the request was cancelled.
    HttpResult result() const {
        if (!refusal.empty()) return {false, {}, refusal};
        if (reply->error() != QNetworkReply::NoError) {
            return {false, {}, reply->errorString().toStdString()};
        }
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        // 204 / 100 is 2 and passes; 304 gives 3, and a missing status reads as 0, so both fail.
        if (status / 100 != 2) return {false, {}, "status " + std::to_string(status)};
        // An answer of exactly 8,388,608 bytes is read to its end. One byte more stays behind and
        // fails the test below, even if the reply finished before `readyRead` could refuse it.
        const QByteArray body =
            reply->read(std::min(reply->bytesAvailable(), qint64{kLargestAnswer}));
        if (!reply->atEnd()) return {false, {}, "the answer is too large"};
        return {true, body.toStdString(), {}};
    }
};

std::string encodeFields(const Fields& fields) {
    std::vector<std::string> pairs;
    for (const auto& [name, value] : fields) {
        pairs.push_back(percentEncoded(name) + "=" + percentEncoded(value));
    }
    return join(pairs, "&");
}

Http::Http() = default;
// Members are destroyed in reverse order, so `requests_` deletes the replies before `network_`
// goes. The manager is their parent and would otherwise delete them first, leaving the requests to
// delete them again.
Http::~Http() = default;

RequestId Http::get(const std::string& url, Done done) {
    return send(url, std::nullopt, std::move(done));
}

// A form without fields is still posted, since `send` looks at whether there is a form and not at
// its length.
RequestId Http::postForm(const std::string& url, const Fields& form, Done done) {
    return send(url, encodeFields(form), std::move(done));
}

RequestId Http::getImage(const std::string& url, ImageDone done) {
    return get(url, {this, [done = std::move(done)](const HttpResult& result) {
                         if (done) done(Image::decode(result.body));
                     }});
}

// Dropping the request deletes its reply too. A request whose callback is running has already left
// the list, so cancelling it then does nothing.
void Http::cancel(RequestId id) {
    std::erase_if(requests_, [&](const auto& request) { return request->id == id; });
}

bool Http::deliver() {
    for (const auto& request : requests_) {
        if (!request->hasEnded() && scheduler().now() >= request->deadline) {
            request->refuse("no answer in time");
        }
    }
    // Requests that a callback sends wait for the next round, and those it cancels are gone.
    const RequestId firstUnsent = nextId_;
    const auto isDue = [&](const auto& request) {
        return request->id < firstUnsent && request->hasEnded();
    };
    for (bool delivered = false;; delivered = true) {
        // The search starts anew each time because a callback may send or cancel requests and so
        // invalidate any iterator.
        const auto due = std::ranges::find_if(requests_, isDue);
        if (due == requests_.end()) return delivered;
        // Taken off the list before the call, the request cannot be delivered twice and lives
        // until its callback returns.
        const std::unique_ptr<Request> request = std::move(*due);
        requests_.erase(due);
        guarded([&] { request->done(request->result()); });
    }
}

void Http::awaitLoopback(std::chrono::milliseconds patience) {
    const auto isOpen = [](const auto& request) {
        return request->awaited && !request->hasEnded();
    };
    if (requests_.empty()) return;
    QTimer alarm;
    alarm.setSingleShot(true);
    alarm.start(patience);
    // One round runs even when nothing is awaited, so other replies advance without blocking. The
    // alarm's own event ends a wait in which nothing else happens.
    do {
        const bool wait = std::ranges::any_of(requests_, isOpen);
        QCoreApplication::processEvents(wait ? QEventLoop::WaitForMoreEvents
                                             : QEventLoop::AllEvents);
    } while (alarm.isActive() && std::ranges::any_of(requests_, isOpen));
    for (const auto& request : requests_) request->awaited = false;
}

RequestId Http::send(const std::string& url, const std::optional<std::string>& form, Done done) {
    Request& request = *requests_.emplace_back(std::make_unique<Request>());
    request.id = nextId_++;
    request.done = std::move(done);
    request.deadline = scheduler().now() + kTimeoutMs;

    const QUrl address(toQt(url));
    const bool web = address.scheme() == u"http" || address.scheme() == u"https";
    if (!web || !address.isValid() || address.host().isEmpty()) {
        request.refuse("only http and https addresses are fetched");
    } else if (unplugged_) {
        request.refuse("the network is unreachable");
    } else {
        if (!network_) network_ = std::make_unique<Network>();
        QNetworkRequest message(address);
        message.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
        // Qt cuts a large compressed answer short and still calls it whole, so answers come plain
        // and their size is the size on the wire.
        message.setRawHeader("Accept-Encoding", "identity");
        if (form) {
            message.setHeader(QNetworkRequest::ContentTypeHeader,
                              "application/x-www-form-urlencoded");
        }
        request.reply.reset(form ? network_->manager.post(message, QByteArray::fromStdString(*form))
                                 : network_->manager.get(message));
        // Without a limit Qt goes on reading for as long as a fast sender keeps ahead of it. It
        // may pause when the buffer is half full, and that has to be past our own bound.
        request.reply->setReadBufferSize(2 * (kLargestAnswer + 1));
        // A host name other than localhost is not looked up: it makes a null `QHostAddress`, which
        // is no loopback.
        request.awaited =
            address.host() == u"localhost" || QHostAddress(address.host()).isLoopback();
        // The captured reference stays good while the vector grows or `deliver` moves the pointer,
        // as the request itself lies on the heap. Half the buffer is 8,388,609 bytes, so the bound
        // can be passed before Qt pauses.
        QObject::connect(request.reply.get(), &QIODevice::readyRead, [&request] {
            if (request.reply->bytesAvailable() > kLargestAnswer) {
                request.refuse("the answer is too large");
            }
        });
    }
    return request.id;
}

}  // namespace qf
