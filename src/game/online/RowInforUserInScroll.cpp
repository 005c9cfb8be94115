/*
 * Passes a scroll row's move visuals on to its UIRankUser; without one, done is called at once so
 * that a waiting caller goes on, and SetActiveVisual does nothing.
 */
#include "online/RowInforUserInScroll.h"

#include "online/UIRankUser.h"

void RowInforUserInScroll::VisualOnStartMove(std::function<void()> done) {
    if (UIRankUser* row = rankUser.get()) {
        row->VisualOnStartMove(std::move(done));
    } else if (done) {
        done();
    }
}

void RowInforUserInScroll::VisualOnEndMove(std::function<void()> done) {
    if (UIRankUser* row = rankUser.get()) {
        row->VisualOnEndMove(std::move(done));
    } else if (done) {
        done();
    }
}

void RowInforUserInScroll::SetActiveVisual(bool on) {
    if (UIRankUser* row = rankUser.get()) row->SetActiveVisual(on);
}
