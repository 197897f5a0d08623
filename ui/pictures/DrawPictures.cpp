// simplex-draw-pictures: draws the pictures of the windows into the folder
// given as its argument. They are committed as resources; run it again
// only to change them.
//
//   Calculator.png, Computer.png  32 x 16, 16 colours: the enabled image and
//                                 its greyed, embossed copy side by side on an
//                                 olive background (the transparent colour)
//   HelpPicture.png               469 x 146, black on white: the general
//                                 linear program as five formula lines
//   Icon.svg, Icon48.png,         the program's icon for the applications
//   Icon128.png                   menu: a feasible polygon and the simplex
//                                 path along its edges to the optimum
#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QMap>
#include <QPainter>
#include <QPainterPath>
#include <QSvgGenerator>
#include <cstdio>

namespace {

// The 16 colours of the button pictures, by the letters of the pixel maps.
const QMap<char, QRgb> kColours = {
    {'.', qRgb(128, 128, 0)},    // olive: transparent
    {'k', qRgb(0, 0, 0)},       {'w', qRgb(255, 255, 255)}, {'g', qRgb(192, 192, 192)},
    {'d', qRgb(128, 128, 128)}, {'c', qRgb(0, 255, 255)},   {'r', qRgb(255, 0, 0)},
    {'b', qRgb(0, 0, 255)},     {'t', qRgb(0, 128, 128)},   {'n', qRgb(0, 0, 128)},
};

// A pocket calculator: grey, a black display with cyan digits, a keypad
// with one red key.
const char* const kCalculator[16] = {
    "................",
    "...kkkkkkkkkkk..",
    "...kgggggggggk..",
    "...kgkkkkkkkgk..",
    "...kgkcckcckgk..",
    "...kgkkkkkkkgk..",
    "...kgggggggggk..",
    "...kgdgdgdgdgk..",
    "...kgggggggggk..",
    "...kgdgdgdgdgk..",
    "...kgggggggggk..",
    "...kgdgdgdgrgk..",
    "...kgggggggggk..",
    "...kgdgdgdgdgk..",
    "...kgggggggggk..",
    "...kkkkkkkkkkk..",
};

// A desktop computer: a white box with a black frame, a screen with blue
// corners, a red dot and a dark slot below.
const char* const kComputer[16] = {
    "................",
    "..kkkkkkkkkkkk..",
    "..kwwwwwwwwwwk..",
    "..kwbkkkkkkbwk..",
    "..kwkttttttkwk..",
    "..kwkttttttkwk..",
    "..kwkttttttkwk..",
    "..kwbkkkkkkbwk..",
    "..kwwwwwwwwwwk..",
    "..kkkkkkkkkkkk..",
    ".kwwwwwwwwwwwwk.",
    ".kwrwwwwkkkkkwk.",
    ".kwwwwwwwwwwwwk.",
    ".kkkkkkkkkkkkkk.",
    "................",
    "................",
};

bool IsDark(QRgb c) { return qGray(c) < 160; }

// The enabled image at the left; at the right its disabled copy: dark
// pixels in dark grey with a white highlight one pixel down and right, the
// light ones in the button-face grey.
QImage ButtonPicture(const char* const (&map)[16]) {
  QImage image(32, 16, QImage::Format_Indexed8);
  QList<QRgb> table = kColours.values();
  image.setColorTable(table);
  auto index = [&](char letter) { return static_cast<uint>(table.indexOf(kColours.value(letter))); };
  auto dark = [&](int x, int y) {
    return x < 16 && y < 16 && map[y][x] != '.' && IsDark(kColours.value(map[y][x]));
  };
  image.fill(index('.'));
  for (int y = 0; y < 16; ++y) {
    for (int x = 0; x < 16; ++x) {
      image.setPixel(x, y, index(map[y][x]));
      if (map[y][x] != '.') image.setPixel(16 + x, y, index(dark(x, y) ? 'd' : 'g'));
    }
  }
  for (int y = 0; y < 15; ++y) {
    for (int x = 0; x < 15; ++x) {
      if (dark(x, y) && !dark(x + 1, y + 1)) image.setPixel(16 + x + 1, y + 1, index('w'));
    }
  }
  return image;
}

// Formula typesetting on the help picture.
class Formula {
 public:
  explicit Formula(QPainter& p) : p_(p) {
    italic_ = QFont(QStringLiteral("DejaVu Serif"));
    italic_.setPixelSize(15);
    italic_.setStyleStrategy(QFont::NoAntialias);
    italic_.setItalic(true);
    upright_ = italic_;
    upright_.setItalic(false);
    sub_ = italic_;
    sub_.setPixelSize(10);
    subUpright_ = sub_;
    subUpright_.setItalic(false);
  }

  // Writes text at x on the baseline y and returns the x after it.
  int Text(int x, int y, const QString& text, bool italic = true) {
    p_.setFont(italic ? italic_ : upright_);
    p_.drawText(x, y, text);
    return x + QFontMetrics(p_.font()).horizontalAdvance(text);
  }

  // A subscript: indices in italic (digits upright), a comma between two.
  int Sub(int x, int y, const QString& indices) {
    x += 1;
    for (QChar ch : indices) {
      p_.setFont(ch.isDigit() || ch == u',' ? subUpright_ : sub_);
      p_.drawText(x, y + 5, QString(ch));
      x += QFontMetrics(p_.font()).horizontalAdvance(ch);
    }
    return x + 1;
  }

  // A raised multiplication dot.
  int Dot(int x, int y) {
    p_.setBrush(Qt::black);
    p_.setPen(Qt::NoPen);
    p_.drawEllipse(QPointF(x + 3.5, y - 6), 1.5, 1.5);
    p_.setPen(Qt::black);
    return x + 7;
  }

  // coefficient·x with their subscripts, e.g. a₁,₂·x₂.
  int Term(int x, int y, const QString& letter, const QString& indices, const QString& variableIndex) {
    x = Sub(Text(x, y, letter), y, indices);
    x = Dot(x, y);
    return Sub(Text(x, y, QStringLiteral("x")), y, variableIndex);
  }

  int TextWidth(const QString& text, bool italic = true) const {
    return QFontMetrics(italic ? italic_ : upright_).horizontalAdvance(text);
  }

 private:
  QPainter& p_;
  QFont italic_, upright_, sub_, subUpright_;
};

QImage HelpPicture() {
  QImage image(469, 146, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setRenderHint(QPainter::TextAntialiasing, false);
  p.setPen(Qt::black);
  Formula f(p);

  // The tall left brace spanning the five lines.
  const qreal bx = 22, top = 8, bottom = 136, mid = (top + bottom) / 2;
  QPainterPath brace;
  brace.moveTo(bx + 8, top);
  brace.cubicTo(bx + 1, top, bx + 3, top + 14, bx + 3, mid - 22);
  brace.cubicTo(bx + 3, mid - 6, bx + 1, mid, bx - 5, mid);
  brace.cubicTo(bx + 1, mid, bx + 3, mid + 6, bx + 3, mid + 22);
  brace.cubicTo(bx + 3, bottom - 14, bx + 1, bottom, bx + 8, bottom);
  p.setPen(QPen(Qt::black, 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(Qt::NoBrush);
  p.drawPath(brace);
  p.setPen(Qt::black);

  // Column starts: first term, "+" with the second term, "..." and "+"
  // with the last term, the relation, the right-hand column. Each column
  // starts a gap after the widest entry of the one before, measured by
  // drawing the widest entries off the picture.
  const int gap = 12, rightEnd = 458;
  const int c1 = 40;
  const int c2 = f.Term(c1, -100, QStringLiteral("a"), QStringLiteral("4,1"), QStringLiteral("1")) + gap;
  const int c3 = f.Term(f.Text(c2, -100, QStringLiteral("+ "), false), -100, QStringLiteral("a"),
                        QStringLiteral("4,2"), QStringLiteral("2")) + gap;
  const int c4 = f.Term(f.Text(c3, -100, QStringLiteral("... + "), false), -100, QStringLiteral("a"),
                        QStringLiteral("4,n"), QStringLiteral("n")) + gap;
  const int c5 = c4 + f.TextWidth(QStringLiteral("≥"), false) + gap;
  const struct {
    const char* row;
    const char* relation;
  } rows[4] = {{"1", "≥"}, {"2", "="}, {"3", "≤"}, {"4", "≤"}};
  for (int r = 0; r < 5; ++r) {
    const int y = 28 + r * 26;
    const bool objective = r == 4;
    const QString row = objective ? QString() : QString::fromLatin1(rows[r].row);
    const QString coefficient = objective ? QStringLiteral("c") : QStringLiteral("a");
    auto indices = [&](const QString& column) { return objective ? column : row + u',' + column; };
    f.Term(c1, y, coefficient, indices(QStringLiteral("1")), QStringLiteral("1"));
    int x = f.Text(c2, y, QStringLiteral("+ "), false);
    f.Term(x, y, coefficient, indices(QStringLiteral("2")), QStringLiteral("2"));
    x = f.Text(c3, y, QStringLiteral("... + "), false);
    f.Term(x, y, coefficient, indices(QStringLiteral("n")), QStringLiteral("n"));
    f.Text(c4, y, objective ? QStringLiteral("=") : QString::fromUtf8(rows[r].relation), false);
    if (objective) {
      x = f.Text(c5, y, QStringLiteral("Z"));
      x = f.Text(x, y, QStringLiteral(" – "), false);
      f.Text(x, y, QStringLiteral("целевая функция"));
    } else {
      const int width = f.TextWidth(QStringLiteral("b")) + 8;
      const int bxStart = c5 + (rightEnd - c5 - width) / 2;
      f.Sub(f.Text(bxStart, y, QStringLiteral("b")), y, row);
    }
  }
  // A one-pixel line along the right and bottom edges.
  p.setRenderHint(QPainter::Antialiasing, false);
  p.drawLine(468, 0, 468, 145);
  p.drawLine(0, 145, 468, 145);
  p.end();
  return image.convertToFormat(QImage::Format_Mono, Qt::ThresholdDither | Qt::MonoOnly);
}

// The icon on a 128 x 128 canvas, scaled to the painter's device: a rounded
// tile, two axes, the feasible polygon, and the path of the simplex method
// from the origin's vertex along three edges to the optimum (red).
void DrawIcon(QPainter& p, qreal size) {
  p.setRenderHint(QPainter::Antialiasing, true);
  p.scale(size / 128.0, size / 128.0);
  const QColor navy(31, 58, 95), paper(248, 246, 238), region(156, 195, 230), path(230, 120, 20),
      optimum(200, 30, 30);

  p.setPen(QPen(navy, 4));
  p.setBrush(paper);
  p.drawRoundedRect(QRectF(6, 6, 116, 116), 18, 18);

  // The axes with their arrow heads.
  p.setPen(QPen(navy, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawLine(QPointF(24, 106), QPointF(24, 20));
  p.drawLine(QPointF(22, 104), QPointF(108, 104));
  p.setBrush(navy);
  p.drawPolygon(QPolygonF({QPointF(24, 14), QPointF(19, 24), QPointF(29, 24)}));
  p.drawPolygon(QPolygonF({QPointF(114, 104), QPointF(104, 99), QPointF(104, 109)}));

  const QPolygonF polygon({QPointF(34, 94), QPointF(34, 62), QPointF(50, 38), QPointF(82, 32),
                           QPointF(100, 56), QPointF(96, 94)});
  p.setPen(QPen(navy, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(region);
  p.drawPolygon(polygon);

  p.setPen(QPen(path, 6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(Qt::NoBrush);
  p.drawPolyline(QPolygonF({polygon[0], polygon[1], polygon[2], polygon[3]}));
  p.setPen(QPen(navy, 2));
  p.setBrush(path);
  for (int i = 0; i < 3; ++i) p.drawEllipse(polygon[i], 5, 5);
  p.setBrush(optimum);
  p.drawEllipse(polygon[3], 8, 8);
}

QImage IconImage(int size) {
  QImage image(size, size, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  QPainter p(&image);
  DrawIcon(p, size);
  p.end();
  return image;
}

bool SaveIconSvg(const QString& file) {
  QSvgGenerator svg;
  svg.setFileName(file);
  svg.setSize(QSize(128, 128));
  svg.setViewBox(QRect(0, 0, 128, 128));
  svg.setTitle(QStringLiteral("Simplex"));
  svg.setDescription(QStringLiteral("The icon of the Simplex program"));
  QPainter p;
  if (!p.begin(&svg)) return false;
  DrawIcon(p, 128);
  return p.end();
}

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication application(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: simplex-draw-pictures FOLDER\n");
    return 1;
  }
  const QString folder = QString::fromLocal8Bit(argv[1]);
  const bool ok = ButtonPicture(kCalculator).save(folder + QStringLiteral("/Calculator.png")) &&
                  ButtonPicture(kComputer).save(folder + QStringLiteral("/Computer.png")) &&
                  HelpPicture().save(folder + QStringLiteral("/HelpPicture.png")) &&
                  SaveIconSvg(folder + QStringLiteral("/Icon.svg")) &&
                  IconImage(48).save(folder + QStringLiteral("/Icon48.png")) &&
                  IconImage(128).save(folder + QStringLiteral("/Icon128.png"));
  if (!ok) std::fprintf(stderr, "simplex-draw-pictures: cannot write into %s\n", argv[1]);
  return ok ? 0 : 1;
}
