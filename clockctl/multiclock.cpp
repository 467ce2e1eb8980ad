#include "clockctl/multiclock.h"

#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtGui/QPixmap>
#include <QtWidgets/QLabel>
#include <QtCore/QTimer>

#include <limits>

#include "clockctl/clocktime.h"

namespace horadial {

namespace {

QRect twips(int x, int y, int w, int h) {
    auto px = [](int t) { return qRound(t / kTwipsPerPixel); };
    return {px(x), px(y), px(w), px(h)};
}

void makeBlack(QWidget* w) {
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, Qt::black);
    w->setPalette(pal);
    w->setAutoFillBackground(true);
}

QLabel* readout(QWidget* parent, const char* name, QRect geometry, const QString& designText, const QString& tip) {
    auto* label = new QLabel(designText, parent);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(geometry);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    QFont font = label->font();
    font.setPointSizeF(9.75);
    font.setBold(true);
    label->setFont(font);
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, Qt::white);
    label->setPalette(pal);
    label->setToolTip(tip);
    return label;
}

}  // namespace

// A straight line drawn on a FaceBox, its ends in twips of the box.
class LineObject : public QObject {
    Q_OBJECT
    Q_PROPERTY(double X1 READ x1)
    Q_PROPERTY(double Y1 READ y1)
    Q_PROPERTY(double X2 READ x2)
    Q_PROPERTY(double Y2 READ y2)
    Q_PROPERTY(int BorderWidth READ borderWidth)
    Q_PROPERTY(QColor BorderColor READ borderColor)

public:
    LineObject(const char* name, int width, QWidget* surface) : QObject(surface), surface_(surface), width_(width) {
        setObjectName(QLatin1String(name));
    }
    double x1() const { return p1_.x(); }
    double y1() const { return p1_.y(); }
    double x2() const { return p2_.x(); }
    double y2() const { return p2_.y(); }
    int borderWidth() const { return width_; }
    QColor borderColor() const { return color_; }

    void setEnds(QPointF p1, QPointF p2) {
        if (p1 == p1_ && p2 == p2_) return;
        const QRect before = bounds();
        p1_ = p1;
        p2_ = p2;
        surface_->update(before | bounds());
    }

    void paint(QPainter& p) const {
        p.setPen(QPen(color_, width_, Qt::SolidLine, width_ > 1 ? Qt::RoundCap : Qt::FlatCap));
        p.drawLine(p1_ / kTwipsPerPixel, p2_ / kTwipsPerPixel);
    }

private:
    QRect bounds() const {
        const QRectF r = QRectF(p1_ / kTwipsPerPixel, p2_ / kTwipsPerPixel).normalized();
        return r.toAlignedRect().adjusted(-width_ - 1, -width_ - 1, width_ + 1, width_ + 1);
    }

    QWidget* surface_;
    QPointF p1_{kFaceCentre, kFaceCentre};
    QPointF p2_{kFaceCentre, kFaceCentre};
    int width_;
    QColor color_ = Qt::white;
};

// The face: the stored dial picture at its top-left corner and the hand lines.
class FaceBox : public QWidget {
    Q_OBJECT
public:
    explicit FaceBox(QWidget* parent) : QWidget(parent) {
        setObjectName(QStringLiteral("Picture1"));
        makeBlack(this);
        setAttribute(Qt::WA_OpaquePaintEvent);
        face_.load(QStringLiteral(":/horadial/dial.png"));
    }
    void addLine(LineObject* line) { lines_.append(line); }

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override {
        QPainter p(this);
        p.setClipRegion(event->region());
        p.fillRect(rect(), Qt::black);
        p.drawPixmap(0, 0, face_);
        for (const LineObject* line : lines_) line->paint(p);
    }
    void mousePressEvent(QMouseEvent* event) override { pressed_ = event->button() == Qt::LeftButton; }
    // The second press of a double click is no new click.
    void mouseDoubleClickEvent(QMouseEvent*) override { pressed_ = false; }
    void mouseReleaseEvent(QMouseEvent* event) override {
        const bool click =
            pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
        pressed_ = false;
        if (click) emit clicked();
    }

private:
    QPixmap face_;
    QList<LineObject*> lines_;
    bool pressed_ = false;
};

}  // namespace horadial

using namespace horadial;

MultiClock::MultiClock(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("MultiClock1"));
    buildUi();
    InitProperties();
}

MultiClock::~MultiClock() = default;

void MultiClock::buildUi() {
    makeBlack(this);
    resize(sizeHint());

    Picture1 = new FaceBox(this);
    Picture1->setGeometry(twips(60, 60, 3600, 3600));
    Picture1->setToolTip(QStringLiteral("Click to stop/start"));
    LineHour = new LineObject("LineHour", 3, Picture1);
    LineMin = new LineObject("LineMin", 2, Picture1);
    LineSec = new LineObject("LineSec", 1, Picture1);
    for (LineObject* line : {LineHour, LineMin, LineSec}) Picture1->addLine(line);
    connect(Picture1, &FaceBox::clicked, this, &MultiClock::Click);

    Picture2 = new QWidget(this);
    Picture2->setObjectName(QStringLiteral("Picture2"));
    Picture2->setGeometry(twips(0, 3645, 3600, 1440));
    makeBlack(Picture2);
    Picture2->raise();

    // The glyph store: placed outside the visible area and hidden, so that a
    // host widening the control never shows it.
    for (int k = 0; k < 10; ++k) {
        auto* img = new QLabel(this);
        img->setObjectName(QStringLiteral("imgNUM"));
        img->setProperty("Index", k);
        img->setGeometry(twips(4065 + 80 * k, 60, 285, 375));
        img->setScaledContents(true);
        img->setPixmap(QPixmap(QStringLiteral(":/horadial/digit%1.png").arg(k)));
        img->hide();
        imgNUM[k] = img;
    }

    constexpr int kLeft[7] = {0, 195, 690, 1320, 1815, 2475, 3000};
    for (int i = 1; i <= 6; ++i) {
        auto* img = new QLabel(Picture2);
        img->setObjectName(QStringLiteral("imgSID"));
        img->setProperty("Index", i);
        img->setGeometry(twips(kLeft[i], 60, (i == 4 || i == 5) ? 555 : 525, 735));
        img->setScaledContents(true);
        img->setPixmap(imgNUM[0]->pixmap());
        imgSID[i] = img;
    }

    const QPoint colonAt[2] = {twips(1185, 135, 0, 0).topLeft(), twips(2340, 120, 0, 0).topLeft()};
    for (int i = 0; i < 2; ++i) {
        auto* colon = new QLabel(QStringLiteral(":"), Picture2);
        colon->setObjectName(QStringLiteral("Label2"));
        colon->setProperty("Index", i);
        QFont font = colon->font();
        font.setPointSize(24);
        font.setBold(true);
        colon->setFont(font);
        QPalette pal = colon->palette();
        pal.setColor(QPalette::WindowText, Qt::cyan);
        colon->setPalette(pal);
        colon->move(colonAt[i]);
        colon->adjustSize();
        Label2[i] = colon;
    }

    labTime = readout(Picture2, "labTime", twips(255, 855, 1605, 270), QStringLiteral("00:00:00 UT"),
                      QStringLiteral("Universal Time (GMT)"));
    LabSid = readout(Picture2, "LabSid", twips(1890, 855, 1605, 270), QStringLiteral("00:00:00 ST"),
                     QStringLiteral("Sidereal Time (RA on meridian)"));
    labJDT = readout(Picture2, "labJDT", twips(450, 1140, 2805, 270), QStringLiteral("JD 2455000.000000"),
                     QStringLiteral("Julian Date"));

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(1000);
    Timer1->setTimerType(Qt::PreciseTimer);
    connect(Timer1, &QTimer::timeout, this, &MultiClock::DrawClock);
    Timer1->start();
}

QSize MultiClock::sizeHint() const { return twips(0, 0, 3735, 5235).size(); }

void MultiClock::SetBorderStyle(qint16 value) {
    borderStyle_ = value;
    emit PropertyChanged(QStringLiteral("BorderStyle"));
}

void MultiClock::setBorderStyleInt(int value) {
    if (value >= std::numeric_limits<qint16>::min() && value <= std::numeric_limits<qint16>::max())
        SetBorderStyle(qint16(value));
}

void MultiClock::setBackStyleInt(int value) {
    if (value >= std::numeric_limits<qint16>::min() && value <= std::numeric_limits<qint16>::max())
        SetBackStyle(qint16(value));
}

void MultiClock::SetBackStyle(qint16 value) {
    backStyle_ = value;
    emit PropertyChanged(QStringLiteral("BackStyle"));
}

void MultiClock::SetAutoRedraw(bool value) {
    autoRedraw_ = value;
    emit PropertyChanged(QStringLiteral("AutoRedraw"));
}

void MultiClock::SetZoneTime(float hours) {
    zoneTime_ = hours;
    emit PropertyChanged(QStringLiteral("ZoneTime"));
}

void MultiClock::SetLongitude(float degreesWest) {
    longitude_ = degreesWest;
    emit PropertyChanged(QStringLiteral("Longitude"));
}

bool MultiClock::Enabled() const { return Timer1->isActive(); }

void MultiClock::SetEnabled(bool value) {
    if (value)
        Timer1->start();
    else
        Timer1->stop();
    emit PropertyChanged(QStringLiteral("Enabled"));
}

QString MultiClock::CustomPorp() const { return Picture1->toolTip(); }

void MultiClock::SetCustomPorp(const QString& text) {
    Picture1->setToolTip(text);
    emit PropertyChanged(QStringLiteral("CustomPorp"));
}

void MultiClock::InitProperties() {
    borderStyle_ = 0;
    backStyle_ = 0;
    zoneTime_ = 0;
    longitude_ = 0;
    autoRedraw_ = false;
}

void MultiClock::ReadProperties(PropertyBag* bag) {
    if (!bag) return;
    borderStyle_ = bag->ReadProperty(QStringLiteral("BorderStyle"), QVariant::fromValue<qint16>(0)).value<qint16>();
    backStyle_ = bag->ReadProperty(QStringLiteral("BackStyle"), QVariant::fromValue<qint16>(0)).value<qint16>();
    autoRedraw_ = bag->ReadProperty(QStringLiteral("AutoRedraw"), false).toBool();
    zoneTime_ = bag->ReadProperty(QStringLiteral("ZoneTime"), 0.0f).toFloat();
    longitude_ = bag->ReadProperty(QStringLiteral("Longitude"), 0.0f).toFloat();
    if (bag->ReadProperty(QStringLiteral("Enabled"), true).toBool())
        Timer1->start();
    else
        Timer1->stop();
}

void MultiClock::WriteProperties(PropertyBag* bag) const {
    if (!bag) return;
    bag->WriteProperty(QStringLiteral("BorderStyle"), QVariant::fromValue(borderStyle_),
                       QVariant::fromValue<qint16>(0));
    bag->WriteProperty(QStringLiteral("BackStyle"), QVariant::fromValue(backStyle_), QVariant::fromValue<qint16>(0));
    bag->WriteProperty(QStringLiteral("AutoRedraw"), autoRedraw_, false);
    bag->WriteProperty(QStringLiteral("ZoneTime"), zoneTime_, 0.0f);
    bag->WriteProperty(QStringLiteral("Longitude"), longitude_, 0.0f);
    bag->WriteProperty(QStringLiteral("Enabled"), Enabled(), true);
}

void MultiClock::SetTimeSource(TimeSource source) { timeSource_ = std::move(source); }

void MultiClock::DrawClock() {
    // One reading of the clock, in whole seconds, serves hands, digits and texts
    // alike: the Julian Date and the sidereal time are those of the second shown.
    QDateTime now = timeSource_ ? timeSource_() : SystemLocalTime();
    now = now.addMSecs(-now.time().msec());
    const QTime t = now.time();
    const HandAngles a = HandAnglesAt(t.hour(), t.minute(), t.second());

    Picture1->setGeometry(0, 0, width(), height());
    const QPointF centre(kFaceCentre, kFaceCentre);
    LineHour->setEnds(centre, HandEnd(a.hour, kHourLength));
    LineMin->setEnds(centre, HandEnd(a.minute, kMinuteLength));
    LineSec->setEnds(centre, HandEnd(a.second, kSecondLength));

    const QString digits = t.toString(QStringLiteral("hhmmss"));
    for (int i = 1; i <= 6; ++i) {
        const int d = digits.at(i - 1).digitValue();
        if (d >= 0 && d <= 9) imgSID[i]->setPixmap(imgNUM[d]->pixmap());
    }

    const double serial = DateSerial(now);
    labTime->setText(FormatHms(serial - zoneTime_ / 24.0) + QStringLiteral(" UT"));
    ComputeSidereal(serial);
    LabSid->setText(FormatHms(lastSiderealTime_ / 360.0) + QStringLiteral(" ST"));
    labJDT->setText(QStringLiteral("JD ") + FormatJulianDate(lastJulianDate_));
    // No full refresh: each moved hand, switched digit and changed text has
    // scheduled the repaint of its own area.
}

void MultiClock::ComputeSidereal(double d) {
    const SiderealResult r = SiderealOf(d, zoneTime_, longitude_);
    lastJulianDate_ = r.jd;
    lastSiderealTime_ = r.lst;
}

void MultiClock::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    DrawClock();
}

#include "multiclock.moc"
