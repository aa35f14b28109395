/*
 * Builds a landscape report as a local object for each grid or query call and hands it, with the
 * global qrRelatorioHorizontal and a set of options, to the shared builders in the relatorio
 * namespace, which do the filling and showing.
 */
#include "uRelatorioHorizontal.h"
#include "uRelatorioInterno.h"
#include <QString>
#include <memory>

TqrRelatorio* qrRelatorioHorizontal = nullptr;

namespace uRelatorioHorizontal {

QString sGridToRelSubTitulo;

report::Element* AchaParent(const QString& nome, report::Report& relatorio) { return relatorio.FindElement(nome); }

void MostrarRelatorio(std::unique_ptr<report::Report>& relatorio, bool imprimir, bool modal, bool novaInstancia,
                      bool liberar)
{
    // A new instance replaces the report the caller held and destroys it, so pointers into the old
    // one are dead afterwards.
    if (novaInstancia) relatorio = std::make_unique<TqrRelatorioHorizontal>();
    relatorio::Mostrar(relatorio, imprimir, modal, liberar);
}

} // namespace uRelatorioHorizontal

void GridtoRelatorioHorizontal(ui::DBGrid& grade, bool visualizar)
{
    TqrRelatorioHorizontal r;
    relatorio::OpcoesGrade o;
    o.subtituloUnico = &uRelatorioHorizontal::sGridToRelSubTitulo;
    o.subtitulo6 = false;
    o.limite = 1030;
    relatorio::Grade(r, qrRelatorioHorizontal, grade, visualizar, o);
}

void GridtoRelatorioComInfoHorizontal(ui::DBGrid& grade, bool visualizar, const QString& titulo,
                                      const QString& subtitulo, const QString& rodape, const QString& observacao)
{
    TqrRelatorioHorizontal r;
    relatorio::OpcoesGrade o;
    // The options hold addresses of the caller's strings, not copies, so they are valid only
    // during this call.
    o.titulo = &titulo;
    o.subtitulo = &subtitulo;
    o.rodape = &rodape;
    o.observacao = &observacao;
    relatorio::Grade(r, qrRelatorioHorizontal, grade, visualizar, o);
}

void QuerytoRelatorioHorizontal(db::DataSet& query, bool visualizar)
{
    TqrRelatorioHorizontal r;
    relatorio::Consulta(r, qrRelatorioHorizontal, query, visualizar, {}, false, false);
}
