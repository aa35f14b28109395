#pragma once
// The prompt dialog behind every small input (password, numbers, date, time, mask, plate, texts, login,
// period) and the list and selection prompts. Each returns true when the user confirmed and writes its
// out arguments only then. Everything asks through the interaction service, so tests answer it.
#include <QDate>
#include <QString>
#include <QStringList>
#include <QTime>

namespace db { class DataSet; class Query; }
namespace ui { class DBGrid; }

// ---------------------------------------------------------------- single-value prompts
bool SelecionaSenha(const QString& caption, const QString& texto, QString& senha);
bool SelecionaSenhaDestacado(const QString& caption, const QString& texto, QString& senha);
bool SelecionaValorNumerico(const QString& caption, const QString& texto, double& valor);
bool SelecionaValorNumericoDouble(const QString& caption, const QString& texto, double& valor);
bool SelecionaValorNumericoQualquer(const QString& caption, const QString& texto, double& valor);
// tipo: 0 "%", 1 "R$"
bool SelecionaValorNumericoComTipo(const QString& caption, const QString& texto, double& valor, int& tipo);
bool SelecionaValorNumericoDestacado(const QString& caption, const QString& texto, double& valor);
bool SelecionaValorInteiro(const QString& caption, const QString& texto, int& valor);
bool SelecionaData(const QString& caption, const QString& texto, QDate& data);
bool SelecionaHora(const QString& caption, const QString& texto, QTime& hora);
bool SelecionaMascara(const QString& caption, const QString& texto, const QString& mascara, QString& valor);
bool SelecionaPlaca(const QString& caption, const QString& texto, QString& placa);
bool Seleciona1Texto(const QString& caption, const QString& rotulo, QString& valor);
bool Seleciona2Texto(const QString& caption, const QString& rotulo1, const QString& rotulo2, QString& valor1,
                     QString& valor2);
bool Seleciona3Texto(const QString& caption, const QString& rotulo1, const QString& rotulo2,
                     const QString& rotulo3, QString& valor1, QString& valor2, QString& valor3);
bool Seleciona2Inteiros(const QString& caption, const QString& rotulo1, const QString& rotulo2, int& valor1,
                        int& valor2);
// usuario comes back in upper case
bool SelecionaLogin(const QString& caption, QString& usuario, QString& senha);
bool SelecionaPeriodo(const QString& grupo, QDate& inicio, QDate& fim);

// ---------------------------------------------------------------- list and selection prompts
enum TpTipo { TpHabFilial, TpPesqFilial, tpFiltraLista, tpCheckListManual, tpUnicaSelecao, tpCheckListAuto };

// One line per selected row: the return fields' values joined by ";". Works on a query or a memory table.
bool SelecionaMultiplaSelecao(const QString& caption, const QString& grupo, const QStringList& camposRetorno,
                              const QStringList& colunas, db::DataSet& dados, QStringList& lista);
bool SelecionaUnicaSelecao(const QString& caption, const QString& grupo, const QStringList& camposRetorno,
                           const QStringList& colunas, const QStringList& titulos, db::Query& query,
                           QStringList& lista, const QString& layout);
// grade: the caller's grid (its fields are listed) or nullptr (the texts of lista are listed)
bool SelecionaFitraLista(const QString& caption, const QString& grupo, const QStringList& lista,
                         QString& escolhido, ui::DBGrid* grade = nullptr, const QString& inicio = {});
// origem: an SQL statement, or for tpCheckListManual a text of items each ending with ";".
// The ticked items as one text (TpPesqFilial: codes joined by "', '"; TpHabFilial: ""; others "A;C;").
QString SelecionaListaCheck(TpTipo modo, const QString& caption, const QString& grupo, const QString& origem,
                            const QStringList& marcados, const QString& idReferencia = {},
                            const QString& chaveReferencia = {});
