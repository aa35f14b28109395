#pragma once
// The prompt dialog behind every small input (password, numbers, date, time, mask, plate, texts, login,
// period) and the list and selection prompts. Each returns true when the user confirmed and writes its
// out arguments only then. On the screen they show the dialog TfmAutorizacao; under any other interaction
// service (the tests' double) they ask through it.
#include "platform/db/MemTable.h"
#include <QDate>
#include <QString>
#include <QStringList>
#include <QTime>
#include <functional>

namespace db { class DataSet; class Query; }
namespace ui { class DBGrid; }

// ---------------------------------------------------------------- single-value prompts
bool SelecionaSenha(const QString& caption, const QString& texto, QString& senha);
bool SelecionaSenhaDestacado(const QString& caption, const QString& texto, QString& senha);
// The value shown when above 0.
bool SelecionaValorNumerico(const QString& caption, const QString& texto, double& valor);
bool SelecionaValorNumericoDouble(const QString& caption, const QString& texto, double& valor);
// The value shown whatever it is.
bool SelecionaValorNumericoQualquer(const QString& caption, const QString& texto, double& valor);
// tipo: 0 "%", 1 "R$" (the double of the tests answers the value and leaves the kind as it was)
bool SelecionaValorNumericoComTipo(const QString& caption, const QString& texto, double& valor, int& tipo);
bool SelecionaValorNumericoDestacado(const QString& caption, const QString& texto, double& valor);
bool SelecionaValorInteiro(const QString& caption, const QString& texto, int& valor);
// An invalid typed date: "Data informada inválida." (MostraErro: ends the action); false while messages are off.
bool SelecionaData(const QString& caption, const QString& texto, QDate& data);
// An invalid typed time: "Hora Inválida" (as SelecionaData).
bool SelecionaHora(const QString& caption, const QString& texto, QTime& hora);
bool SelecionaMascara(const QString& caption, const QString& texto, const QString& mascara, QString& valor);
bool SelecionaPlaca(const QString& caption, const QString& texto, QString& placa);
bool Seleciona1Texto(const QString& caption, const QString& rotulo, QString& valor);
bool Seleciona2Texto(const QString& caption, const QString& rotulo1, const QString& rotulo2, QString& valor1,
                     QString& valor2);
bool Seleciona3Texto(const QString& caption, const QString& rotulo1, const QString& rotulo2,
                     const QString& rotulo3, QString& valor1, QString& valor2, QString& valor3);
// Asked again until both texts are integers; cancelled: both 0.
bool Seleciona2Inteiros(const QString& caption, const QString& rotulo1, const QString& rotulo2, int& valor1,
                        int& valor2);
// usuario comes back in upper case; `rotulo`, when given, titles the login group (what the password releases)
bool SelecionaLogin(const QString& caption, QString& usuario, QString& senha, const QString& rotulo = {});
// The period's group caption is also the window caption; the second form gives both.
bool SelecionaPeriodo(const QString& grupo, QDate& inicio, QDate& fim);
bool SelecionaPeriodo(const QString& caption, const QString& grupo, QDate& inicio, QDate& fim);

// ---------------------------------------------------------------- list and selection prompts
enum TpTipo { TpHabFilial, TpPesqFilial, tpFiltraLista, tpCheckListManual, tpUnicaSelecao, tpCheckListAuto };

// One line per selected row: the return fields' values joined by ";". Works on a query or a memory table
// (the memory table's columns take the captions of its fields, in field order).
bool SelecionaMultiplaSelecao(const QString& caption, const QString& grupo, const QStringList& camposRetorno,
                              const QStringList& colunas, db::DataSet& dados, QStringList& lista);
bool SelecionaMultiplaSelecao(const QString& caption, const QString& grupo, const QStringList& camposRetorno,
                              const QStringList& colunas, db::MemTable& dados, QStringList& lista);
// The grid's columns come from the layout saved under `layout` when there is one; it is saved again
// whether the user confirms or not. Callers use the first line.
bool SelecionaUnicaSelecao(const QString& caption, const QString& grupo, const QStringList& camposRetorno,
                           const QStringList& colunas, const QStringList& titulos, db::Query& query,
                           QStringList& lista, const QString& layout);
// grade: the caller's grid (its fields are listed) or nullptr (the texts of lista are listed)
bool SelecionaFitraLista(const QString& caption, const QString& grupo, const QStringList& lista,
                         QString& escolhido, ui::DBGrid* grade = nullptr, const QString& inicio = {});
// origem: an SQL statement, or for tpCheckListManual a text of items each ending with ";".
// The ticked items as one text (TpPesqFilial: codes joined by "', '"; TpHabFilial: ""; others "A;C;").
// TpHabFilial writes each changed mark at once: a row of dmGlobal->QuHabFilial (opened by the caller for the
// identifier and key) for a ticked branch, the AUGC02HL rows deleted for an unticked one.
QString SelecionaListaCheck(TpTipo modo, const QString& caption, const QString& grupo, const QString& origem,
                            const QStringList& marcados, const QString& idReferencia = {},
                            const QString& chaveReferencia = {});

// The grid services the selection prompts use: the named layout of a grid (Carregar answers true when a
// saved layout was applied) and the title click. The grid-layout unit registers them; without them no
// layout is loaded or saved and a title click does nothing.
struct TServicosGrade {
    std::function<bool(ui::DBGrid& grade, const QString& nome)> Carregar;
    std::function<void(ui::DBGrid& grade, const QString& nome)> Salvar;
    std::function<void(ui::DBGrid& grade, int coluna)> TituloClick;
    // Every member by name: the start-up check walks them.
    template <class V> void ParaCadaMembro(V&& v)
    {
        v("Carregar", Carregar);
        v("Salvar", Salvar);
        v("TituloClick", TituloClick);
    }
};
void RegistrarServicosGrade(TServicosGrade servicos);
TServicosGrade& ServicosGrade();

// ---------------------------------------------------------------- the dialog
// The dialog itself is the folder's own (prompts/uAutorizacaoInterno.h): while a prompt shows it, it is here.
class TfmAutorizacao;
extern TfmAutorizacao* fmAutorizacao;
