#include "reading/PageNode.h"

#include "core/GlobalVariables.h"
#include "qurandata/TextModel.h"
#include "reading/ArabicAyatNode.h"
#include "reading/AyatOrnaments.h"
#include "reading/NodePageAction.h"
#include "reading/NodeSurahNameBismillah.h"
#include "ui/theme/SarvoniColors.h"

#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListener.h"
#include "engine/input/Touch.h"
#include "engine/render/Painter.h"
#include "engine/render/Scale9Sprite.h"

#include <algorithm>
#include <limits>

namespace {
const char* kDoubleTapKey = "page_double_tap";
}

PageNode* PageNode::create(bool landscape) {
    auto* page = new PageNode();
    page->init();
    page->landscape = landscape;
    page->listener_ = engine::EventListenerTouchOneByOne::create();
    page->listener_->retain();
    page->listener_->onTouchBegan = [page](engine::Touch* touch, engine::Event*) {
        return page->touchBegan(touch->getLocation());
    };
    page->listener_->onTouchEnded = [page](engine::Touch* touch, engine::Event*) {
        page->touchEnded(touch->getLocation());
    };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(page->listener_,
                                                                                                  page);

    page->actionPopup = NodePageAction::create(landscape);
    page->actionPopup->setAnchorPoint(engine::Vec2(0, 1));
    page->addChild(page->actionPopup, 99);
    NodePageAction* popup = page->actionPopup;
    popup->onAyat = [page](engine::Node*, NewAyat* a) { page->forward(page->onAyatClicked, a); };
    popup->onShare = [page](engine::Node*, NewAyat* a) { page->forward(page->onShare, a); };
    popup->onReport = [page](engine::Node*, NewAyat* a) { page->forward(page->onReport, a); };
    popup->onLastRead = [page](engine::Node*, NewAyat* a) { page->forward(page->onLastRead, a); };
    popup->onCopy = [page](engine::Node*, NewAyat* a) { page->forward(page->onCopy, a); };
    popup->onInfo = [page](engine::Node*, NewAyat* a) { page->forward(page->onInfo, a); };
    popup->onBookmark = [page](engine::Node*, NewAyat* a, bool on) { page->forward(page->onBookmark, a, on); };
    popup->onTranslation = [page](engine::Node*, NewAyat* a, bool on) { page->forward(page->onTranslation, a, on); };
    popup->onTransliteration = [page](engine::Node*, NewAyat* a, bool on) {
        page->forward(page->onTransliteration, a, on);
    };
    return engine::autoreleased(page);
}

PageNode::~PageNode() {
    if (listener_ != nullptr) {
        engine::Director::getInstance()->getEventDispatcher()->removeEventListener(listener_);
        engine::safeRelease(listener_);
    }
}

float PageNode::lineWidth(bool landscape) {
    GlobalVariables* g = GlobalVariables::getInstance();
    if (!landscape) return 614;
    return g->isTallScreen ? 919 + (g->adjustedSize.width - 1024) : 939;
}

void PageNode::setAyats(const std::vector<NewAyat*>& ayat) { ayats = ayat; }

NodeSurahNameBismillah* PageNode::addHeader(NewAyat* ayah) {
    NodeSurahNameBismillah* header = NodeSurahNameBismillah::create(landscape);
    header->onJuzClicked = [this](engine::Node*, int value) {
        if (onJuzClicked) onJuzClicked(this, value);
    };
    header->onSurahClicked = [this](engine::Node*, int value) {
        if (onSurahClicked) onSurahClicked(this, value);
    };
    header->setAyat(ayah);
    headers.push_back(header);
    return header;
}

void PageNode::createPage() {
    GlobalVariables* g = GlobalVariables::getInstance();
    const float scale = g->arabiczoom;
    const float line = g->isWordView ? 221.0f : 130.0f;
    const float w = lineWidth(landscape);
    float y = -40;
    float top = std::numeric_limits<float>::lowest();
    float bottom = std::numeric_limits<float>::max();
    const auto cover = [&](float upper, float lower) {
        top = std::max(top, upper);
        bottom = std::min(bottom, lower);
    };
    ArabicAyatNode* previous = nullptr;
    for (size_t i = 0; i < ayats.size(); ++i) {
        NewAyat* ayah = ayats[i];
        ArabicAyatNode* node = ArabicAyatNode::create(landscape, w);
        node->onAyatClicked = [this](engine::Node*, NewAyat* a) { forward(onAyatClicked, a); };
        node->onSajdahClicked = [this](engine::Node*, NewAyat* a) { forward(onSajdahClicked, a); };
        auto placeHeader = [&](bool raiseAfter) {
            NodeSurahNameBismillah* header = addHeader(ayah);
            y -= header->height;
            if (i > 0) y -= line;
            header->setPosition(0, y);
            addChild(header);
            cover(y + header->height, y);
            if (raiseAfter && i > 0) y += line * scale;
        };
        bool juzHeader = false;
        const bool sameSurah = previous != nullptr && previous->ayat->surah == ayah->surah;
        if (ayah->firstInJuz && ayah->surah >= 1) {
            placeHeader(false);
            juzHeader = true;
        } else if (i == 0 && ayah->ayah == 1 && ayah->surah >= 1) {
            placeHeader(false);
        } else if (previous != nullptr) {
            if (sameSurah) {
                node->startX = previous->endX;
                node->previousNode = previous->numberNode;
            } else {
                // Forces the first word onto a fresh line below the new header.
                node->startX = 0;
                previous->next = nullptr;
            }
        }
        node->setPosition(0, y);
        node->setAyat(ayah, true);
        addChild(node);
        bool chainStart = previous == nullptr;
        if (sameSurah) {
            previous->next = node;
            node->prev = previous;
        } else if (previous != nullptr) {
            if (!juzHeader) {
                placeHeader(true);
                node->setPosition(0, y);
            }
            node->prev = nullptr;
            node->next = nullptr;
            previous->next = nullptr;
            chainStart = true;
        }
        if (chainStart) ayatNodes.push_back(node);
        // Lines hang from their y; the first one is 40 below the node's origin.
        cover(node->getPositionY() - 40, node->getPositionY() + node->endY - node->lineHeight * scale);
        y += node->endY + 40;
        previous = node;
    }
    for (ArabicAyatNode* head : ayatNodes)
        head->justify(0);
    for (ArabicAyatNode* head : ayatNodes)
        head->createHighlight();
    pageHeight = pageHeight - y + 130;
    textTop = ayats.empty() ? 0 : -top;
    textHeight = ayats.empty() ? 0 : top - bottom;
    stopDoubleTap();
}

void PageNode::removeView() {
    stopDoubleTap();
    selectedAyat = nullptr;
    for (ArabicAyatNode* head : ayatNodes)
        head->remove();
}

void PageNode::showSelection(ArabicAyatNode* node) { node->showHighlights(); }

void PageNode::setSelectedAyat(NewAyat* ayah) {
    if (selectedAyat != nullptr) selectedAyat->hideHighlights();
    for (ArabicAyatNode* head : ayatNodes) {
        if (ArabicAyatNode* found = head->getSelected(ayah)) {
            showSelection(found);
            selectedAyat = found;
            forward(onSelected, ayah);
            return;
        }
    }
}

bool PageNode::acceptsTouchAt(const engine::Vec2& point) const {
    for (const engine::Node* node = this; node != nullptr; node = node->getParent()) {
        if (!node->isVisible()) return false;
        const auto* clip = dynamic_cast<const engine::ClipSource*>(node);
        if (clip != nullptr && clip->isClippingEnabled() && node != this) {
            const engine::Rect rect = clip->getClippingRect();
            const engine::Vec2 local = node->convertToNodeSpace(point);
            if (rect.size.width > 0 && rect.size.height > 0 && !rect.containsPoint(local)) return false;
        }
    }
    return true;
}

bool PageNode::touchBegan(const engine::Vec2& point) {
    if (!acceptsTouchAt(point)) return false;
    touchStart = point;
    return true;
}

void PageNode::touchEnded(const engine::Vec2& point) {
    if (point.distance(touchStart) < 10) checkClickedAyat(point);
}

void PageNode::checkClickedAyat(const engine::Vec2& point) {
    if (selectedAyat != nullptr) selectedAyat->hideHighlights();
    for (ArabicAyatNode* head : ayatNodes) {
        ArabicAyatNode* hit = head->getClicked(point);
        if (hit == nullptr) continue;
        showSelection(hit);
        if (hit != selectedAyat || doubleTapArmed) {
            selectedAyat = hit;
            forward(onSelected, hit->ayat);
            showActionButtonOnSelected();
        } else {
            hit->hideHighlights();
            selectedAyat = nullptr;
            actionPopup->hide();
        }
        return;
    }
}

float PageNode::popupPosition() const {
    const float scale = GlobalVariables::getInstance()->arabiczoom;
    const float y = selectedAyat->numberNode->getPositionY() + selectedAyat->getPositionY() - 130 * scale - 60;
    return y < -pageHeight ? selectedAyat->getPositionY() : y;
}

void PageNode::stopDoubleTap() {
    doubleTapElapsed = 0;
    doubleTapArmed = false;
    unschedule(kDoubleTapKey);
}

void PageNode::showActionButtonOnSelected() {
    if (selectedAyat == nullptr) return;
    if (!doubleTapArmed) {
        popupY = popupPosition();
        doubleTapElapsed = 0;
        doubleTapArmed = true;
        schedule([this](float dt) { scheduleDoubleTap(dt); }, kDoubleTapKey);
        return;
    }
    if (doubleTapElapsed < GlobalVariables::getInstance()->doubleTapInterval) {
        engine::logText("=========== DO BOOKMARK UNBOOKMARK");
        actionPopup->hide();
        forward(onLastRead, selectedAyat->ayat);
    } else {
        actionPopup->show(engine::Vec2(0, popupPosition()), selectedAyat->ayat);
    }
    stopDoubleTap();
}

void PageNode::scheduleDoubleTap(float dt) {
    doubleTapElapsed += dt;
    if (selectedAyat == nullptr) {
        stopDoubleTap();
        return;
    }
    if (doubleTapElapsed > GlobalVariables::getInstance()->doubleTapInterval) {
        actionPopup->show(engine::Vec2(0, popupY), selectedAyat->ayat);
        stopDoubleTap();
    }
}
