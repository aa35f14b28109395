#pragma once
// "Movimento por Número Série": the movement rows of the products' serial numbers (AUGC50NS) with the units
// of a composite under them; reserve, release, make available or move units, and open what caused a row.
#include "platform/ui/Form.h"
#include <QDate>
#include <QString>
#include <memory>

namespace Ui { class TfmNumeroSerieMvto; }
namespace ui { class DBGrid; class DateEdit; struct CellStyle; }
class QComboBox;
class QKeyEvent;
namespace db { class Query; }

// What the selection group holds, as the search reads it.
struct CriteriosNS {
    QString produto, local, numero, textoTecnico, fabricante;
    int tipo = 0, modelo = 0;
    int status = 0;        // "Todos", "Disponíveis", "Indisponíveis", "Reservados"
    int locacao = 0;       // "Todos", "Não Alugados", "Não Alugados desde", "Alugados", "Alugados em"
    QDate data;
    bool vigenciaFinal = false;   // the label reads "Vigência Fin. de:"
    QDate vigenciaIni, vigenciaFim;
    int movimento = 0;     // "Todos" … "Último Mvto."
};

// The search's statement and its values, as the search runs them.
QString SQLPesquisaNS(const CriteriosNS& c);
void LigaPesquisaNS(db::Query& q, const CriteriosNS& c);
// The search into the query (every value bound); the row count. "Informe a data da locação." for a dated
// rental choice without a date (the query stays closed, -1).
int CarregaPesquisaNS(db::Query& q, const CriteriosNS& c);
// The "Registro" text of a lower-grid row by its rules.
QString RegistroItemNS(const db::DataSet& ds);

// The grids that show a serial number's status: the movements, the composite's units under them, the picker.
enum class GradeNS { Movimentos, Componentes, Selecao };
// The status as that grid shows it.
QString TextoStatusNS(const QString& status, GradeNS grade);
// A row's colours by its status; a row of the multi-selection in the highlight colours.
void CoresStatusNS(const QString& status, GradeNS grade, bool selecionada, ui::CellStyle& estilo);

class TfmNumeroSerieMvto final : public ui::Form {
public:
    explicit TfmNumeroSerieMvto(QWidget* parent = nullptr);
    ~TfmNumeroSerieMvto() override;
    CriteriosNS Criterios() const;
    void CarregaPesquisa(const QString& produto);
    void CarregaItensComposto(const QString& produto, const QString& numero);
    void miReservarClick();
    void miLiberarReservaClick();
    void Disponibilizar1Click();
    void AlterarLocal2Click();
    void AbrirMovimento(bool itens);
    ui::DBGrid& Grade();
    ui::DBGrid& GradeItens();
    db::Query& Mvto();
    db::Query& Itens();
    QComboBox& Locacao();
    ui::DateEdit& DataLocacao();
    void SetMovimento(int i);
    QString TextoStatus() const;

protected:
    void FormShow() override;
    bool FormKeyDown(QKeyEvent* event) override;

private:
    void Reserva(bool liberar);
    void CarregaFabricantes(int tipo);
    std::unique_ptr<Ui::TfmNumeroSerieMvto> ui_;
    std::unique_ptr<db::Query> quMvtoSerie, quMvtoSerieItens;
};
extern TfmNumeroSerieMvto* fmNumeroSerieMvto;

// Creates the window on first use and shows it (modeless, on top).
void AbreNumeroSerieMvto();
