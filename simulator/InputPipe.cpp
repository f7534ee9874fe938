#include "simulator/InputPipe.h"

void InputPipe::Push(THidReport report) {
  const std::scoped_lock lock(FMutex);
  FReports.push_back(std::move(report));
  FChanged.notify_all();
}

std::optional<THidReport> InputPipe::TryTake() {
  const std::scoped_lock lock(FMutex);
  if (FReports.empty()) return std::nullopt;
  THidReport report = std::move(FReports.front());
  FReports.pop_front();
  return report;
}

THidInput InputPipe::Take(THidReport& report, Session session,
                          std::optional<std::chrono::milliseconds> timeout,
                          const std::stop_token& stop) {
  std::unique_lock lock(FMutex);
  const auto hasNews = [&] { return !FReports.empty() || FSession != session; };
  FReaderIsWaiting = true;
  if (FReports.empty()) FChanged.notify_all();
  const bool news = timeout ? FChanged.wait_for(lock, stop, *timeout, hasNews)
                            : FChanged.wait(lock, stop, hasNews);
  FReaderIsWaiting = false;
  if (!news) return THidInput::TimedOut;
  if (FSession != session) return THidInput::Failed;

  report = std::move(FReports.front());
  FReports.pop_front();
  return report.empty() ? THidInput::TimedOut : THidInput::Received;
}

void InputPipe::WaitUntilDrained(Session session) {
  std::unique_lock lock(FMutex);
  FChanged.wait(lock,
                [&] { return (FReports.empty() && FReaderIsWaiting) || FSession != session; });
}

InputPipe::Session InputPipe::GetSession() const {
  const std::scoped_lock lock(FMutex);
  return FSession;
}

void InputPipe::EndSession() {
  const std::scoped_lock lock(FMutex);
  ++FSession;
  FReports.clear();
  FChanged.notify_all();
}
