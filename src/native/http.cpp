/*
 * Runs posts and downloads over an exchangeable transport and hands their results to the thread
 * that polls. Starting a transfer queues it; its work runs on a thread of its own or inside the
 * next poll, and leaves behind a closure, the ending. A poll reports progress first, then joins
 * the worker and calls the ending. The abandoned flag marks both dropped and completed transfers,
 * and poll removes whatever carries it.
 */
#include "native/http.h"

#include <thread>

#include "engine/base/diagnostics.h"
#include "native/http_transport.h"

namespace qelt {
namespace {

// One asynchronous post or download. `work` returns what is left to do on the main thread.
struct Transfer {
    using Ending = std::function<void()>;

    void run() {
        // The ending must be in place before the flag is set, since the polling thread reads it as
        // soon as it sees the flag.
        ending = work(state);
        finished = true;
    }

    void abandon() {
        state.abandoned = true;
        // Waits until the work returns, so nothing that the work uses may be destroyed before
        // this.
        if (worker.joinable()) worker.join();
    }

    std::function<Ending(TransferState&)> work;
    std::function<void(int)> onProgress;
    TransferState state;
    int reportedPercent = 0;
    Ending ending;
    std::atomic<bool> finished = false;
    std::thread worker;
};

std::pair<DownloadResult, std::string> fetchAndProcess(const HttpTransport& transport, const Download& download,
                                                       TransferState& state) {
    try {
        std::filesystem::create_directories(download.file.parent_path());
        // The result for an abandoned transfer is never delivered, because advance turns away from
        // it first.
        if (!transport.fetch(download, state) || state.abandoned) return {DownloadResult::NetworkFailure, "no answer"};
        state.percent = 100;
        if (download.process) download.process();
        return {DownloadResult::Done, ""};
    } catch (const std::exception& error) {
        return {DownloadResult::OtherFailure, error.what()};
    }
}

class QueuedHttp final : public Http {
public:
    QueuedHttp(std::unique_ptr<HttpTransport> transport, TransferMode mode)
        : _transport(std::move(transport)), _mode(mode) {}

    ~QueuedHttp() override {
        // The workers use the transport through this object, so they are joined while it still
        // exists.
        for (const auto& transfer : _transfers) transfer->abandon();
    }

    Answer post(const std::string& url, const std::string& form) override {
        TransferState state;
        return _transport->post(url, form, state);
    }

    Subscription postAsync(const std::string& url, const std::string& form,
                           std::function<void(const Answer&)> onAnswer) override {
        return start(nullptr, [=, this](TransferState& state) {
            return [onAnswer, answer = _transport->post(url, form, state)] { onAnswer(answer); };
        });
    }

    Subscription download(Download download) override {
        return start(download.onProgress, [=, this](TransferState& state) {
            const auto outcome = fetchAndProcess(*_transport, download, state);
            std::error_code ignored;
            // The error code keeps a failed removal from throwing and losing the outcome. The file
            // is gone before onEnd runs, so its content has to be used in process.
            std::filesystem::remove(download.file, ignored);
            return [onEnd = download.onEnd, outcome] { onEnd(outcome.first, outcome.second); };
        });
    }

    void poll() override {
        // A copy, since handlers start and abandon transfers.
        for (const auto& transfer : std::vector(_transfers)) guarded([&] { advance(*transfer); });
        std::erase_if(_transfers, [](const auto& transfer) { return transfer->state.abandoned.load(); });
    }

private:
    Subscription start(std::function<void(int)> onProgress, std::function<Transfer::Ending(TransferState&)> work) {
        const auto transfer = _transfers.emplace_back(std::make_shared<Transfer>());
        transfer->work = std::move(work);
        transfer->onProgress = std::move(onProgress);
        if (_mode == TransferMode::OnThreads) transfer->worker = std::thread(&Transfer::run, transfer.get());
        // The weak pointer lets a subscription outlive its transfer: once poll has removed the
        // transfer, dropping the subscription does nothing.
        return Subscription([weak = std::weak_ptr(transfer)] {
            if (const auto mine = weak.lock()) mine->abandon();
        });
    }

    void advance(Transfer& transfer) const {
        if (transfer.state.abandoned) return;
        if (_mode == TransferMode::AtNextPoll && !transfer.finished) transfer.run();
        // Read before the percentage: if the work has finished, the percentage read next is its
        // last, and is reported before the ending.
        const bool finished = transfer.finished;
        const int percent = transfer.state.percent;
        if (std::exchange(transfer.reportedPercent, percent) != percent && transfer.onProgress) {
            transfer.onProgress(percent);
        }
        // The progress handler may itself have dropped the subscription, so the flag is checked
        // again.
        if (!finished || transfer.state.abandoned) return;
        // Marked before the ending runs, so that a poll from within the handler cannot call it
        // twice.
        transfer.abandon();
        transfer.ending();
    }

    std::unique_ptr<HttpTransport> _transport;
    TransferMode _mode;
    std::vector<std::shared_ptr<Transfer>> _transfers;
};

class InlineTransport final : public HttpTransport {
public:
    InlineTransport(InlineService serve, UrlPolicy policy) : _serve(std::move(serve)), _policy(std::move(policy)) {}

    Http::Answer post(const std::string& url, const std::string& form, TransferState&) const override {
        // A refused address looks the same to the caller as a service that is not reached.
        return _policy.allows(url) ? _serve(url, form) : std::nullopt;
    }

    bool fetch(const Download& download, TransferState& state) const override {
        const auto content = post(download.url, "", state);
        if (content) writeFileAtomically(download.file, *content);
        return content.has_value();
    }

private:
    InlineService _serve;
    UrlPolicy _policy;
};

}  // namespace

std::unique_ptr<Http> makeHttp(std::unique_ptr<HttpTransport> transport, TransferMode mode) {
    return std::make_unique<QueuedHttp>(std::move(transport), mode);
}

std::unique_ptr<Http> makeInlineHttp(InlineService serve, UrlPolicy policy) {
    return makeHttp(std::make_unique<InlineTransport>(std::move(serve), std::move(policy)), TransferMode::AtNextPoll);
}

}  // namespace qelt
