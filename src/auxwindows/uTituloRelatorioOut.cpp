/*
 * Builds the title band on the given report and returns it, so the caller can go on adding objects
 * to it.
 */
#include "auxwindows/uTituloRelatorioOut.h"

// With xDireita at 140 the right-hand labels start at 140, the program's name at 160 and the date
// and time at 165; the values end at 190, so 50 units are needed from xDireita on. The time starts
// at 17 and is 5 high, so altura has to reach 22 to hold it.
report::Band& BandaTituloOut(report::Report& r, double altura, const QString& titulo, double xTitulo,
                             double larguraTitulo, double xDireita, const QString& nomePrograma,
                             const QString& programa)
{
    using report::ObjectKind;
    report::Band& ti = r.AddBand(report::BandKind::Title, "qrbnTitulo", altura);
    ti.AddLabel("qrlaTitulo", xTitulo, 1, titulo, larguraTitulo).Font.Bold = true;
    ti.AddLabel("qrlaEmpresa", 0, 7, "Empresa:", 16);
    ti.AddDataText("qrteEmpresa", 16, 7, 100, "quEmpresa", "NOME");
    ti.AddLabel("qrlaCNPJ", 0, 12, "CNPJ:", 16);
    ti.AddDataText("qrteCNPJ", 16, 12, 60, "quEmpresa", "CICCGC");
    ti.AddLabel("qrlaSistema", 0, 17, "Sistema:", 16);
    ti.AddLabel("qrlaNomeSistema", 16, 17, "Morvanto 3", 50);
    ti.AddLabel("qrlaPrograma", xDireita, 7, "Programa : ", 20);
    ti.AddLabel(nomePrograma, xDireita + 20, 7, programa, 30);
    ti.AddLabel("qrlaDataEmissao", xDireita, 12, QStringLiteral("Data Emissão"), 24);
    ti.Add(ObjectKind::SystemData, "qrsdData", xDireita + 25, 12, 25, 5).System = report::SystemKind::Date;
    ti.AddLabel("qrlaHoraEmissao", xDireita, 17, QStringLiteral("Hora Emissão"), 24);
    ti.Add(ObjectKind::SystemData, "qrsdHora", xDireita + 25, 17, 25, 5).System = report::SystemKind::Time;
    return ti;
}
