/*
 * Words the end of a load and shows it in a label. LoadResultText gives an empty text for a
 * complete load, so ShowResult wipes an earlier notice by the same path that sets one.
 */
#include "ui/load_notice.h"

namespace zevido {

QString LoadResultText(const LoadResult& result, const std::function<QString(int item)>& name) {
    if (result.end == LoadResult::End::Complete) return {};
    if (result.end == LoadResult::End::Stopped) {
        return CLoadNotice::tr("读取已停止：列表不完整");
    }
    // The names pass through std::string as UTF-8 and come back the same way.
    const std::string names =
        MissingItemsText(result.missing, [&name](int item) { return name(item).toStdString(); });
    // When both flags are set, giving up is the reason told.
    const QString why = result.gaveUp    ? CLoadNotice::tr("控制器停止应答")
                        : result.spoiled ? CLoadNotice::tr("应答校验错误")
                                         : CLoadNotice::tr("无应答");
    return CLoadNotice::tr("读取不完整：缺少 %1（%2）").arg(QString::fromStdString(names), why);
}

namespace {
// The width its lines wrap at, at the least.
constexpr int kLeastWidthPx = 240;
}  // namespace

CLoadNotice::CLoadNotice(QWidget* parent) : CWrapLabel(kLeastWidthPx, parent) {
    setObjectName(QStringLiteral("loadNotice"));
    setStyleSheet(QStringLiteral("QLabel { color: #9c2a00; }"));
    // Keeps room for two lines: 32 px at a line spacing of 16.
    SetLeastHeight(fontMetrics().lineSpacing() * 2);
}

void CLoadNotice::ShowResult(const LoadResult& result,
                             const std::function<QString(int item)>& name) {
    setText(LoadResultText(result, name));
}

void CLoadNotice::ShowNothingRead(const QString& what) {
    setText(tr("控制器无应答：%1").arg(what));
}

void CLoadNotice::Clear() {
    setText(QString());
}

}  // namespace zevido
