#pragma once
// The entries of the sibling packages that the main window and the administration windows call, with
// their arguments in the order the packages take them. They go through the platform's sibling registry:
// a package that is not installed answers as its stand-in does (pickers false, nothing loaded).
#include <QString>
#include <QVariant>

class QObject;

namespace pacotes {

// ShowJanela<code> of the package of that code with the window name; "MDFe" is ShowJanelaMDFe of Mor3Cte70.
void ShowJanela(const QString& codigo, const QString& janela);
// The answer of a package's picker a person asked for: nothing chosen while the package is not installed tells
// "Módulo <package> não instalado." (its stand-in answers pickers quietly).
bool EscolhidoNoPacote(const char* pacote, bool escolheu);

// Data-module creators, without arguments.
void CriarDataFor();   // Mor3For70
void CriarDataPro();   // Mor3Pro70
void CriarDataTec();   // Mor3Tec70
void CriarDataCpr();   // Mor3Cpr70

// Electronic invoice procedures: action, SQL text, user, password; the package's answer text.
QString NFEExecutarProcedimento(const QString& acao, const QString& sql, const QString& usuario,
                                const QString& senha);                                      // Mor3Nfe70
QString NFSEExecutarProcedimento(const QString& acao, const QString& sql, const QString& usuario,
                                 const QString& senha);                                     // Mor3NFS70

// Pickers: true when a record was chosen, its key written back.
bool SelecionaOrdemServico(int& numero);                              // Mor3Tec70
bool SelecionaConhecimento(QString& numero);                          // Mor3Tra70
bool SelecionaNotaFiscal(QString& numero);                            // Mor3Tra70
bool SelecionaCTe(QString& numero);                                   // Mor3Cte70
bool SelecionaCtbConta(QString& conta, QString& texto);               // Mor3Ctb70
bool SelecionaCtbLancamento(QString& lancamento);                     // Mor3Ctb70
bool SelecionaLFMovimento(QString& movimento, QString& tipo);         // Mor3Ctb70
bool SelecionaCXMovimento(QString& conta, QString& controle);         // Mor3Cxa70
bool SelecionaPesquisaDravePreview(const QString& colunaChave, QString& codigo);   // Mor3Cpr70

// Loaders: position the package's open window on the key.
void CarregaOrdemServico(int numero);                                 // Mor3Tec70
void CarregaConhecimento(const QString& numero);                      // Mor3Tra70
void CarregaNotaFiscal(const QString& numero);                        // Mor3Tra70
void CteCarregaConhecimento(const QString& numero);                   // Mor3Cte70
void CarregaCtbLancamento(const QString& lancamento);                 // Mor3Ctb70
void CarregaCtbConta(const QString& conta, const QString& empresa);   // Mor3Ctb70

// Register windows.
void SelecionaPatCadastro(int tipo);   // Mor3Pat70: 0 species, 1 location, 2 group, 3 plans for insurance
void SelecionaCadastroContatoFornecedores(const QString& fornecedor);   // Mor3Cli70
void AbreCadastroEAIE(const QString& filial);                           // Mor3Out70

// Report tool (Mor3Cpr70).
void AbrePesquisaDravePreview(const QString& area);
void EmitirRelatorioDravePreview(int codigo, const QVariant& a, int b, const QVariant& c, int d);
// ---- the grid window's entries
// The developer tool on the active form and the grid window (Mor3Cpr70).
void SelecionarDeveloper(QObject* formAtivo, QObject* janela);
// The search the grid's current column refers to (Mor3Cpr70).
void AbrirPesquisaReferentePelaGrid(QObject* grade);
// The search of a table by its key column (shown and returned); true with the chosen key in both results.
bool AbrirPesquisaReferenteTabela(const QString& tabela, const QString& campoMostra, const QString& campoRetorno,
                                  QString& resultado1, QString& resultado2);
// Defects written by the picker into the given dataset; equipment code (Mor3Tec70).
bool SelecionaDefeitoMulti(QObject* dataSet);
bool SelecionaEquipamento(int& codigo);
// The withholding account of the current fiscal entry (Mor3Ctb70).
void LFGerarContaRetencaoCorrente();
// The product movement of a branch of activity (Mor3Prd70).
void AbrirProdutoMovimentoItem(const QString& produto, const QString& ramo, const QString& ramoFinal);
// The serial numbers of a range for the current line; the lot's balance in stock (Mor3Out70).
void NSGerarNumeroPorFaixaCorrente(const QString& inicial, const QString& final);
double RetornaLoteEmEstoque(const QString& produto, const QString& lote, const QString& extra);

// The global data module's dataset of that name as the package asks for it (QueryDaTabela answers it).
QVariant QueryDaTabela(const QString& nomeDataSet);

} // namespace pacotes
