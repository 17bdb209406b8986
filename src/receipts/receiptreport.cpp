/*
 * Describes a page with two copies of a receipt as a list of positioned report objects, then fills
 * it from a receipt's field values. copyA lays out the customer's copy. layout adds that copy
 * twice, the second time through toCopyB, which shifts it right and renames it, so each named
 * object exists once with "_A" and once with "_B". filled starts from layout and writes each value
 * into both copies by name. The PDF variant writes no bold tags and turns off tag reading on some
 * texts. writePdf runs filled and then the renderer.
 */
#include "receipts/receiptreport.h"

#include "receipts/logo.h"
#include "storage/receiptlayout.h"
#include "storage/recordlayout.h"
#include "text/texthelpers.h"

namespace ReceiptReport {

namespace {

// The value matches 140 mm at 96 units per inch (140 × 96 / 25.4 = 529.13), so the coordinates in
// this file read as 1/96 inch.
constexpr double kShiftB = 529.13; // 140 mm: copy B sits this far right of copy A
// Copy A's shaded fill. toCopyB finds shaded boxes by comparing their fill with this exact colour,
// so a box that should keep its colour in copy B needs a different shade.
const QColor kAliceBlue(0xF0, 0xF8, 0xFF);
const QColor kBeige(0xF5, 0xF5, 0xDC);

// Bit flags, combined with |. text() tests Centre before Right, so a style that carries both is
// centred.
enum Style { Plain = 0, Tags = 1, VCentre = 2, Centre = 4, Right = 8 };

// Every text is Arial. The style bits turn on tag reading and vertical centring and pick the
// alignment, which is left when neither Centre nor Right is set.
ReportObject text(const char *name, double x, double y, double w, double h, double pt, int style, const QString &design)
{
    ReportObject o;
    o.name = QString::fromLatin1(name);
    o.kind = ReportObject::Kind::Text;
    o.rect = QRectF(x, y, w, h);
    o.fontFamily = QStringLiteral("Arial");
    o.fontSize = pt;
    o.allowTags = style & Tags;
    o.verticalCentre = style & VCentre;
    o.align = style & Centre ? Qt::AlignHCenter : style & Right ? Qt::AlignRight : Qt::AlignLeft;
    o.text = design;
    return o;
}

// Every box is drawn with a border, and its fill is stored as given.
ReportObject box(const char *name, double x, double y, double w, double h, const QColor &fill)
{
    ReportObject o;
    o.name = QString::fromLatin1(name);
    o.kind = ReportObject::Kind::Box;
    o.rect = QRectF(x, y, w, h);
    o.fill = fill;
    o.border = true;
    return o;
}

// A line is stored as a rectangle of zero height (horizontal) or zero width (vertical) that starts
// at (x, y) and runs for the given length.
ReportObject line(const char *name, bool horizontal, double x, double y, double length, bool dotted = false)
{
    ReportObject o;
    o.name = QString::fromLatin1(name);
    o.kind = horizontal ? ReportObject::Kind::HorizontalLine : ReportObject::Kind::VerticalLine;
    o.rect = horizontal ? QRectF(x, y, length, 0) : QRectF(x, y, 0, length);
    o.dotted = dotted;
    return o;
}

// Copy A, drawn boxes first, then lines, then pictures and texts, so that
// no filled box hides a rule or a text.
std::vector<ReportObject> copyA()
{
    // The objects named "" are fixed decoration, because filled() and layout() reach objects only
    // by name.
    std::vector<ReportObject> boxes{
        box("shpNumRic_A", 279.69, 45.35, 260.79, 41.57, kAliceBlue),
        box("", 279.69, 94.49, 260.79, 79.37, QColor()), // addressee
        box("", 279.69, 177.64, 260.79, 26.46, Qt::white), // tax code
        box("shpCopia_A", 279.69, 257.01, 260.79, 22.68, kAliceBlue),
        box("shpDatiContratto_A", 45.35, 286.49, 495.12, 17.39, Qt::white),
        box("", 45.35, 309.92, 495.12, 18.90, kAliceBlue), // column header
        box("shpDatiImmobile_A", 45.35, 328.82, 495.12, 346.96, Qt::white),
        box("", 45.35, 680.32, 241.89, 12.85, kAliceBlue), // tax header
        box("shpQuietanza_A", 294.80, 680.32, 245.67, 60.47, kAliceBlue),
        box("shpFirma_A", 45.35, 693.54, 241.89, 47.24, Qt::white),
    };
    // The four frame lines and the column rule. The rule at x 432.76 separates the descriptions
    // from the amounts, whose texts start at 438.43.
    std::vector<ReportObject> lines{
        line("lineTop_A", true, 37.80, 37.80, 510.24),
        line("lineBottom_A", true, 37.80, 748.35, 510.24),
        line("lineLeft_A", false, 37.80, 37.80, 710.55),
        line("lineRight_A", false, 548.03, 37.80, 710.55),
        line("", false, 432.76, 309.92, 365.86), // column rule
    };
    // The logo's picture is left empty here; filled() puts it in by name.
    ReportObject logo;
    logo.name = QStringLiteral("imgLogo_A");
    logo.kind = ReportObject::Kind::Picture;
    logo.rect = QRectF(45.35, 45.35, 226.77, 143.62);

    // The design texts are placeholders. filled() overwrites the text of each object it names,
    // while the tit* titles and the unnamed texts keep theirs.
    std::vector<ReportObject> texts{
        text("txtNumRic_A", 287.24, 49.13, 245.67, 15.12, 9, Tags, QStringLiteral("Ricevuta n.")),
        text("txtData_A", 287.24, 65.76, 245.67, 15.12, 9, Tags, QStringLiteral("Data emissione:")),
        text("", 281.57, 98.27, 245.67, 12.09, 7, Plain, QStringLiteral("Spettabile")),
        text("txtCliente_A", 286.87, 113.39, 245.67, 18.14, 8, VCentre, QStringLiteral("Cognome e nome Cliente")),
        text("txtViaCliente_A", 287.24, 132.28, 245.67, 18.14, 8, VCentre, QStringLiteral("Via e numero civico")),
        text("txtCittaCliente_A", 287.24, 151.18, 245.67, 18.14, 8, VCentre, QStringLiteral("Citta di residenza")),
        text("txtCodFiscCliente_A", 287.24, 182.55, 245.67, 18.14, 7, VCentre,
             QStringLiteral("Codice fiscale e partita Iva")),
        text("txtDitta_A", 45.35, 192.76, 226.77, 15.12, 7, VCentre, QStringLiteral("Denominazione Ditta")),
        text("txtViaDitta_A", 45.35, 207.87, 226.77, 15.12, 7, VCentre, QStringLiteral("Via e numero civico")),
        text("txtCamera_A", 279.69, 211.65, 260.79, 18.14, 7, VCentre, QStringLiteral("Camera n.")),
        text("txtCittaDitta_A", 45.35, 222.99, 226.77, 15.12, 7, VCentre, QStringLiteral("Città sede Ditta")),
        text("txtArrivo_A", 279.69, 234.33, 260.79, 18.14, 7, VCentre, QStringLiteral("Data arrivo e partenza")),
        text("txtCodFiscDitta_A", 45.35, 238.11, 226.77, 15.12, 6, VCentre,
             QStringLiteral("Codice fiscale e partita Iva")),
        text("txtLibero01_A", 45.35, 253.23, 226.77, 13.23, 6, VCentre, QStringLiteral("Campo libero 1")),
        text("titCopia_A", 283.46, 260.79, 253.61, 14.36, 8, Centre, QStringLiteral("COPIA PER IL CLIENTE")),
        text("txtLibero02_A", 45.35, 268.35, 226.77, 13.23, 6, VCentre, QStringLiteral("Campo libero 2")),
        text("txtNote_A", 49.13, 289.51, 487.56, 11.34, 7, Tags, QStringLiteral("Note")),
        text("", 49.13, 313.70, 378.71, 12.09, 7, Centre, QStringLiteral("PRODOTTI E SERVIZI FORNITI")),
        text("", 438.43, 313.70, 97.51, 12.09, 7, Centre, QStringLiteral("IMPORTO")),
    };
    for (int n = 1; n <= ReceiptLayout::LineCount; ++n) {
        const double top = 332.60 + (n - 1) * 11.34;
        ReportObject desc = text("", 49.13, top, 377.95, 12.09, 7, Plain, QStringLiteral("Descrizione immobile:"));
        // The copy suffix is added after lineName, so toCopyB renames these lines the same way it
        // renames every other "_A" object.
        desc.name = lineName(u"txtDesc", n) + QStringLiteral("_A");
        texts.push_back(desc);
        ReportObject price = text("", 438.43, top, 98.27, 12.09, 7, Right, QStringLiteral("0,00"));
        price.name = lineName(u"txtPrezzo", n) + QStringLiteral("_A");
        texts.push_back(price);
    }
    // The totals block and the privacy note. txtTotTassa_A2 shows the tax total a second time on
    // the left, under its own name, and filled() fills it separately.
    const std::vector<ReportObject> bottom{
        text("", 49.13, 681.07, 232.82, 10.58, 6, Centre, QStringLiteral("IMPOSTA DI SOGGIORNO")),
        text("titTotImporti_A", 298.58, 683.34, 139.84, 12.09, 7, Plain, QStringLiteral("TOTALE CORRISPETTIVI:")),
        text("txtTotCorrispettivi_A", 442.21, 683.34, 92.60, 12.09, 7, Right, QStringLiteral("0,00")),
        text("titQuietanza_A", 49.13, 697.70, 141.35, 12.09, 7, Plain, QStringLiteral("Tassa soggiorno giornaliera:")),
        text("txtTassa_A", 194.65, 697.70, 86.93, 12.09, 7, Right, QStringLiteral("0,00")),
        text("titPercIstat_A", 298.58, 697.70, 139.84, 12.09, 7, Plain, QStringLiteral("Acconti da detrarre:")),
        text("txtAcconti_A", 442.20, 697.70, 92.60, 12.09, 7, Right, QStringLiteral("0,00")),
        text("", 49.13, 712.06, 141.35, 12.09, 7, Plain, QStringLiteral("Giorni di permanenza:")),
        text("txtGiorni_A", 194.65, 712.06, 86.93, 12.09, 7, Right, QStringLiteral("0")),
        text("titIstat_A", 298.58, 712.06, 139.84, 12.09, 7, Plain, QStringLiteral("Tot. tassa soggiorno:")),
        text("txtTotTassa_A", 442.21, 712.06, 92.60, 12.09, 7, Right, QStringLiteral("0,00")),
        text("", 49.13, 726.43, 141.35, 12.09, 7, Plain, QStringLiteral("Tot. tassa soggiorno:")),
        text("txtTotTassa_A2", 194.65, 726.43, 86.93, 12.09, 7, Right, QStringLiteral("0,00")),
        text("titTotale_A", 298.58, 726.43, 139.84, 12.09, 7, Plain, QStringLiteral("TOTALE SALDATO:")),
        text("txtTotale_A", 442.21, 726.43, 92.60, 12.09, 7, Right, QStringLiteral("0,00")),
        text("txtBollo_A", 37.80, 749.86, 510.24, 10.58, 6, Plain,
             QStringLiteral("I dati personali del Cliente saranno trattati in base al D.Lgs. 196/2003 esclusivamente "
                            "per l'erogazione del servizio e non saranno")),
        text("", 37.80, 760.44, 510.24, 10.58, 6, Plain,
             QStringLiteral("forniti a terzi o utilizzati per l'invio di pubblicità.")),
    };
    // The totals block goes after the line texts, so all texts stay together in one list.
    texts.insert(texts.end(), bottom.begin(), bottom.end());

    // The order of this list is the drawing order: boxes, then lines, then the logo, then the
    // texts.
    std::vector<ReportObject> all;
    all.insert(all.end(), boxes.begin(), boxes.end());
    all.insert(all.end(), lines.begin(), lines.end());
    all.push_back(logo);
    all.insert(all.end(), texts.begin(), texts.end());
    return all;
}

// Copy B: copy A moved right, named "_B", with its own copy title and beige
// where copy A is alice blue.
ReportObject toCopyB(ReportObject o)
{
    // Only x moves; both copies share every vertical position.
    o.rect.translate(kShiftB, 0);
    // "_A2" does not end in "_A", so the second branch is the one that turns txtTotTassa_A2 into
    // txtTotTassa_B2. Unnamed objects stay "".
    if (o.name.endsWith(u"_A"))
        o.name = o.name.left(o.name.size() - 2) + QStringLiteral("_B");
    else if (o.name.endsWith(u"_A2"))
        o.name = o.name.left(o.name.size() - 3) + QStringLiteral("_B2");
    // Checked after the renaming, so only copy B's title changes.
    if (o.name == u"titCopia_B")
        o.text = QStringLiteral("COPIA PER LA DITTA EMITTENTE");
    // The comparison is exact, so white boxes and boxes with an invalid QColor keep their fill.
    if (o.fill == kAliceBlue)
        o.fill = kBeige;
    return o;
}

// Every value is trimmed, so leading and trailing blanks of a field never reach the page.
QString value(const Values &values, const QString &field)
{
    return Text::trim(values.value(field));
}

QString value(const Values &values, const char *field)
{
    return value(values, QString::fromLatin1(field));
}

} // namespace

// The keys are the layout's field names, the same names filled() asks for.
Values valuesOf(const Record &record)
{
    Values values;
    const RecordLayout &layout = record.layout();
    for (int i = 0; i < layout.fieldCount(); ++i)
        values.insert(layout.field(i).name, record.text(i));
    return values;
}

// A single title band as tall as the page holds every object, so the whole receipt is one page.
Report layout(Variant variant)
{
    Report report;
    report.setPage(Report::Orientation::Landscape, 0);
    report.addBand(QStringLiteral("Pagina"), ReportBand::Kind::Title, report.pageHeight());
    // Copy A is built once and added twice. All of copy A goes in first, then each object's copy B
    // twin.
    const std::vector<ReportObject> a = copyA();
    for (const ReportObject &object : a)
        report.add(object);
    for (const ReportObject &object : a)
        report.add(toCopyB(object));
    // The dotted cut line at x 557.48 falls between copy A's right edge (548.03) and copy B's left
    // edge (37.80 + 529.13 = 566.93). Only the print variant gets it.
    if (variant == Variant::Print)
        report.add(line("", false, 557.48, 7.56, 778.58, true)); // where the two copies are cut apart
    // Only these three objects lose tag reading in the PDF variant; filled() also leaves the bold
    // tags out of the PDF texts.
    if (variant == Variant::Pdf) {
        for (const char *name : {"txtNumRic_A", "txtData_A", "txtNumRic_B"})
            report.object(QString::fromLatin1(name)).allowTags = false;
    }
    return report;
}

Report filled(Variant variant, const Values &values, const QImage &logo)
{
    Report report = layout(variant);
    // Bold is written as <b> tags only where tags are read; the PDF gets the same words without
    // them.
    const bool tags = variant != Variant::Pdf;
    const auto bold = [tags](const QString &text) {
        return tags ? QStringLiteral("<b>") + text + QStringLiteral("</b>") : text;
    };

    // The keys are object names without the copy suffix, which the loop below adds. Joined texts
    // keep their separators when a part is empty. For example, CapCliente "00100", CittaCliente
    // "Roma" and ProvCliente "RM" give "00100 Roma RM".
    QList<QPair<QString, QString>> fills{
        {QStringLiteral("txtNumRic"), bold(QStringLiteral("Ricevuta n. ") + value(values, "NumRic"))},
        {QStringLiteral("txtData"), bold(QStringLiteral("Data emissione:  ") + value(values, "Data"))},
        {QStringLiteral("txtCliente"), value(values, "Cliente")},
        {QStringLiteral("txtViaCliente"), value(values, "ViaCliente")},
        {QStringLiteral("txtCittaCliente"), value(values, "CapCliente") + QLatin1Char(' ') + value(values, "CittaCliente")
                                                + QLatin1Char(' ') + value(values, "ProvCliente")},
        {QStringLiteral("txtCodFiscCliente"), QStringLiteral("C.F. ") + value(values, "CodFiscCliente")
                                                  + QStringLiteral("   P.Iva: ") + value(values, "IvaCliente")},
        {QStringLiteral("txtCamera"), QStringLiteral("Camera n. ") + value(values, "Camera")},
        {QStringLiteral("txtArrivo"), QStringLiteral("Data arrivo: ") + value(values, "Arrivo")
                                          + QStringLiteral("     Data partenza: ") + value(values, "Partenza")},
        {QStringLiteral("txtDitta"), value(values, "Ditta")},
        {QStringLiteral("txtViaDitta"), value(values, "ViaDitta")},
        {QStringLiteral("txtCittaDitta"), value(values, "CapDitta") + QLatin1Char(' ') + value(values, "CittaDitta")
                                              + QLatin1Char(' ') + value(values, "ProvDitta")},
        {QStringLiteral("txtCodFiscDitta"), QStringLiteral("C.F. ") + value(values, "CodFiscDitta")
                                                + QStringLiteral("   P.Iva: ") + value(values, "IvaDitta")},
        {QStringLiteral("txtLibero01"), value(values, "Libero01")},
        {QStringLiteral("txtLibero02"), value(values, "Libero02")},
        {QStringLiteral("txtNote"), value(values, "Note")},
    };
    for (int n = 1; n <= ReceiptLayout::LineCount; ++n) {
        fills.append({lineName(u"txtDesc", n), value(values, lineName(u"Desc", n))});
        fills.append({lineName(u"txtPrezzo", n), value(values, lineName(u"Prezzo", n))});
    }
    // The totals are the stored field texts, trimmed; nothing is computed here.
    fills.append({QStringLiteral("txtTotCorrispettivi"), value(values, "TotCorrispettivi")});
    fills.append({QStringLiteral("txtAcconti"), value(values, "Acconti")});
    fills.append({QStringLiteral("txtTassa"), value(values, "Tassa")});
    fills.append({QStringLiteral("txtGiorni"), value(values, "Giorni")});
    fills.append({QStringLiteral("txtTotTassa"), value(values, "TotTassa")});
    fills.append({QStringLiteral("txtTotale"), value(values, "Totale")});

    // Both copies get the same logo.
    report.fillPicture(QStringLiteral("imgLogo_A"), logo);
    report.fillPicture(QStringLiteral("imgLogo_B"), logo);
    for (const QString &copy : {QStringLiteral("_A"), QStringLiteral("_B")}) {
        for (const auto &[name, text] : fills)
            report.fillText(name + copy, text);
        // The second tax total, named "txtTotTassa" + copy suffix + "2", gets the same value as
        // txtTotTassa.
        report.fillText(QStringLiteral("txtTotTassa") + copy + QLatin1Char('2'), value(values, "TotTassa"));
    }
    return report;
}

PdfInfo pdfInfo()
{
    return {QStringLiteral("Ricevuta"), QStringLiteral("Fattura"), false}; // streams not compressed
}

void writePdf(const Values &values, const QImage &logo, const QString &path)
{
    // Builds the filled PDF variant, prepares it for rendering, then writes it to path with
    // pdfInfo().
    ReportRenderer::writePdf(ReportRenderer::prepare(filled(Variant::Pdf, values, logo)), path, pdfInfo());
}

QImage defaultLogo()
{
    return Logo::defaultLogo();
}

QImage logoFrom(const QString &pictureFile)
{
    const QImage image = Logo::loadPicture(pictureFile);
    // A picture that loads as a null image is replaced by the default logo, so this function never
    // returns a null logo from a bad file.
    return image.isNull() ? Logo::defaultLogo() : image;
}

QImage logo()
{
    return Logo::load();
}

} // namespace ReceiptReport
