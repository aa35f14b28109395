#pragma once
// The partners' part of the data module: the customer record (quCliente), the partner record of suppliers,
// carriers, sellers and the other kinds (quPrestador) with its lists, the business contacts (quContato), the
// personal contacts (quAniversariante) and the lines of business (quRamo). Each dataset works on dmGlobal's
// Database1 and IBTransaction1 and carries its own rules, wired once in DataModuleCreate. Windows and other
// subsystems reach the part through dmParceiros.
#include "core/uDataMod.h"
#include "platform/db/db.h"
#include <QString>
#include <QStringList>
#include <QDate>
#include <functional>

class TdmParceiros;
namespace parceiros { void LigarListas(TdmParceiros& p); }
namespace ui { class DBEdit; class DBLookupComboBox; class DBText; }
class QWidget;

// The text of a city row's identifier: "C" "Cidade", "R" "Região", anything else "".
QString quCidadesRCIDGetText(const QString& rcid);

class TdmParceiros : public TdmParte {
public:
    explicit TdmParceiros(TdmGlobal& dm);
    ~TdmParceiros() override;
    void DataModuleCreate(TdmGlobal& dm) override;
    // Closes the opening trace of the rule look-up ("***FIM" under "[quComissaoPesqOpen]").
    static void quComissaoPesqAfterOpen(db::DataSet& ds);

    // ---- datasets
    db::Query quCliente;            // AUGC0301: the 152 stored columns and DataUltimaCompra
    db::Query QuUltCompraTmp;       // the newest exit document of a customer
    db::Query quClienteConsulta;    // the customers' consultation list (one row per line-of-business link)
    db::Query quClienteListagem;    // the customers' short listing
    db::Query quClientesVinculados; // the branches linked to a main customer (CLCLIENTEPRINCIPAL)
    db::Query quClienteGrupo;       // AUGC03CLLC, the customer groups
    db::Query QuCliTab;             // AUGC03CLTV with its due-date table (AFVT0101)
    db::Query quPrestador;          // AUGC0501
    db::Query quVendedor, quTransportador, quRepresentante, quFornecedor;   // read-only partner lists
    // The partners of one kind by name (FCOD, FNOME); the drivers ("M") unless a caller binds another FTIPO.
    db::Query quMotorista;
    db::Query quStatusFornec;       // AUGC1501, the supplier status list
    db::Query quPrestLinha;         // AUGC05LB, a supplier's product lines
    db::Query quPrestIt;            // AUGC05VD, the sellers descending from a seller
    db::Query quRotasVendedor;      // AUGC05FORO, a seller's visiting routes
    db::Query tbSituacaoPV;         // AATC01AS filtered by the situation kind ASID
    db::Query quVeicModPesq;        // AUGC23EN, the vehicle models, by description
    db::Query quContato;            // CADCOM with the customer's name and phones
    db::Query quAniversariante;     // AUGC3701 with the seller and the linked party
    db::Query quRamo;               // RAMO, the lines of business
    db::Query quRamoRel;            // AUGC03RR, further lines of a customer (mode 0) or a contact (mode 1)
    db::Query quSubRamo;            // the sub-lines of one line (read-only)
    db::Query quAgenda;             // AUGC3301: holidays (mode 2), a seller's visits (mode 1), appointments
    db::Query quObsGeral;           // AUGC70OB, the additional notes of any record
    db::Query quFoto;               // AUGC70FT, the pictures of any record
    db::Query quCidades;            // AUGC1601: cities (RCID "C") and regions ("R"), ordered by name
    db::Query quRegiao, quRegiaoPesq;   // the regions: every column (read-only) / code and name for lookups
    db::Query quCidXTransp;         // AUGC16RT of one city (:rcCodigo) with the city's and carrier's names
    db::Query quComissaoPesq;       // AUGC05CV head rows: code and description, the partners' rule look-up
    db::UpdateSQL usCliente, usPrestador, usContato, usAniversariante, usRamo, usRamoRel, usAgenda, usObsGeral, usFoto,
        usClientesVinculados, UsClienteGrupo, usCidades, usCidXTransp, usStatusFornec, usPrestLinha, usPrestIt, usRotasVendedor, UsCliTab;

    // ---- loaders
    // Reopens quCliente on the code with the seller restriction; an empty code or "00000" opens it empty.
    void CarregaCliente(const QString& codigo);
    // Reopens quPrestador on the code (all partners when empty); a failure is a warning, nothing more.
    void CarregaPrestador(const QString& codigo);
    // Reopens quContato on the contacts of a code; origem "C", "F" or "O" sets the origin mode 0, 1 or 2.
    // Reopens quAniversariante on the contacts of one owner (link code and category), by name under
    // PRAPLICACAO "C" or "E".
    void CarregaContatoEmpresa(const QString& codigo, const QString& categoria);
    void CarregaContato(const QString& codigo, const QString& origem);
    // Reopens quAniversariante on the month (1..12; any other month: every contact) and the extra condition.
    void CarregaAniversariantesDoMes(int mes, const QString& condicao = {});
    // Reopens quVendedor: one seller, or every seller, with an extra condition and ordering written by code.
    void CarregaVendedores(const QString& codigo = {}, const QString& condicao = {}, const QString& ordem = {});
    // Rebuilds and opens quFornecedor (code and name); inactive partners only when asked.
    void AbrequFornecedor(const QString& condicao, bool incluirInativos = false);
    // Opens quClienteConsulta with an extra condition written by code.
    void AbrequClienteConsulta(const QString& condicao = {});
    void AbrequRamo();
    // Opens QuCliTab on the links of one id, code and kind, and makes them the defaults of new rows.
    void CarregaClientesTabelasVencimento(const QString& id, const QString& codigoVinculo, const QString& tipoVinculo);
    // Opens tbSituacaoPV on the situations of one kind ("F" sales orders, "L" customers).
    void AbreSituacao(const QString& tipo);
    // The first 50 distinct discount bands the customers hold.
    QStringList ClienteListaFaixaCadastrada();
    // Holidays (AGID "F") for every Saturday and/or Sunday, or every day, of a period; answers how many were
    // added (a day already held is skipped).
    int AgendaInserirSabadoDomingo(const QDate& de, const QDate& ate, bool sabado, bool domingo);
    int AgendaInserirDias(const QDate& de, const QDate& ate);
    // Reopens quPrestLinha on a supplier's lines; an empty code lists none, or every line when asked.
    void CarregaLinhaFornecedor(const QString& codigo, bool todosQuandoVazio);
    void CarregaPrestadorItem(const QString& codigo);   // the seller's descendants
    void CarregaRotaVendedor(const QString& codigo);    // the seller's routes (every route for an empty code)
    // Opens quClienteListagem: one customer, one branch's, one seller's (empty: no filter); errors are reported.
    void CarregarListagemCliente(const QString& codigo, const QString& filial, const QString& vendedor);
    // Shows the customer's remarks, when it has any.
    void ClienteMostraObservacao(const QString& codigo);
    // A customer of kind "5" registered from a name alone; false for a blank name.
    bool ClienteCadastroRapido(const QString& nome, QString& codigo);
    // Asks normal or consumer; a consumer gets the next negative code ("-0001" downwards) and kind "5".
    void ClienteVerificaTipoNormalConsumidor(bool inserir);
    // With `ocultar` (CLMOSTRALISTA "N"), a customer box gives way: a caption of `campo` bound to the box's
    // record takes its place (none for an empty name), the box is hidden and unbound. Answers the caption.
    ui::DBText* VerificaListagemCliente(bool ocultar, ui::DBLookupComboBox* caixa, QWidget* janela,
                                        const QString& campo);
    // Reopens quRamoRel on a customer's lines (mode 0) or, for a contact code above 0, a contact's (mode 1).
    void CarregaRelacaoRamos(const QString& cliente, int contato);
    // Reopens quSubRamo on the sub-lines of a line; an empty code leaves it closed.
    void CarregarSubRamos(const QString& pai);
    // Reopens quAgenda: every entry, or one seller's, of one kind, of one date ("" for none), newest first.
    void CarregaAgenda(const QString& vendedor, const QString& tipo, const QString& data);

    // Reopens quCidades: one code or all; tipo "C" cities and rows without identifier, "R" those and the
    // regions, anything else every row.
    void CarregaCidade(const QString& codigo, const QString& tipo);
    // Reopens quCidXTransp on the carriers and destinations of a city.
    void CarregaTransportadoradaCidade(const QString& codigo);
    // Sets up a register window's city controls by UGCIDADEFIXA: the city box on RCCODIGO ("S", "C") or the
    // text edit on the named field; "C" and "2" also load the regions and the city list.
    void VerificaTipoCadastroCidade(const QString& campo, db::DataSet& ds, ui::DBLookupComboBox* caixa,
                                    ui::DBEdit* edit, ui::DBLookupComboBox* regiao);

    // ---- customer rules (dataset and field events)
    void quClienteNewRecord(db::DataSet& ds);
    void quClienteBeforePost(db::DataSet& ds);
    void quClienteAfterPost(db::DataSet& ds);
    void quClienteBeforeDelete(db::DataSet& ds);
    void quClienteAfterDelete(db::DataSet& ds);
    void quClienteCalcFields(db::DataSet& ds);
    // The repeated tax-number question; "Abrir Cliente" loads the other customer once the caller has returned.
    void ClienteValidaCNPJRepetido(const QString& codigo, const QString& cnpj);
    // The required and repeated tax-number rule of a register being posted (customers and partners).
    void VerificaCadastroCNPJ(const QString& cnpj, const QString& coluna, const QString& tabela, db::DataSet& ds,
                              const QString& tipo, const QString& condicao);
    void ClienteRegistroEvolucaoCredito(const QString& codigo);
    // A CADCOM action row when CLCONTATORESTRITO is "A": a new customer or a changed kind (ds, the customer
    // record), or "E" a mass-mailing message sent to the customer (ds not read).
    void ClienteRegistroAcao(db::DataSet& ds, const QString& tipo, const QString& codigo);
    // The questions that delete what hangs on a deleted customer or partner.
    void VerificaExclusaoContatosPessoais(const QString& categoria, const QString& codigo);
    void VerificaExclusaoRamos(const QString& codigo);
    void VerificaExclusaoContatosNegocios(const QString& codigo, const QString& origem);
    // The cash account and contract of a new customer, through the finance subsystem's service.
    void ClienteAbreContratoConta(const QString& codigo, const QString& nome, bool mostrarContas);
    // Undoes what a customer's deletion changed in other tables (the row's own delete was refused).
    void DesfazPontoExclusao();
    // The state registration, dots, slashes and hyphens removed. With messages: an empty number or state
    // aborts after "UF ou Inscrição Estadual inválidos!", otherwise the verdict is shown and the answer is true;
    // without messages only a valid registration answers true.
    bool ValidaInscricaoEstadual(const QString& inscricao, const QString& uf, bool mensagens);
    // The address of a postal code by the first letter of USA_WEBSERVICECEP ("R", "V", else the own
    // database); false when not found. The own database answers true for an empty code, the results untouched.
    bool RetornaDadosCEP(const QString& cep, QString& rua, QString& bairro, QString& cidade, QString& uf);
    // CLENDERECO / FOENDERECO when the company issues electronic invoices, else ENDERECO / FENDERECO.
    QString RetornaCampoEndereco(const QString& tipo);

    // ---- notes
    // The notes dialog over the column of the dataset's current row (at most `limite` characters when above
    // 0), then the dataset saved and, when asked, closed.
    void InserirObservacaoMemo(db::DataSet& ds, int limite, const QString& coluna, const QString& titulo, bool fechar);
    // The additional note of a record (AUGC70OB by code, kind and sequence) in the notes dialog; a missing one
    // is added first, with the last note of that kind and sequence when the user asks for it.
    void InserirObservacaoAdicional(const QString& coluna, const QString& codigo, const QString& tipo, int sequencia,
                                    db::DataSet& notas, bool oferecerUltima, int limite, const QString& titulo);

    // ---- mirror records (UGUNIRCLIFOR)
    // Creates or brings up to date the partner of supplier kind that mirrors the customer; its code comes back
    // in codigoFornecedor; with `relacionar` the customer's FOCODIGO names it.
    void TransformaClienteEmFornecedor(const QString& codigo, bool silencioso, QString& codigoFornecedor,
                                       bool relacionar);
    // Creates or brings up to date the customer that mirrors the partner and answers its code ("" when the
    // user declined); with `gravarVinculo` the partner's CLCODIGO is written at once.
    QString TransformaFornecedorEmCliente(const QString& fcod, bool silencioso, bool reabrir, bool gravarVinculo);

    // ---- partner rules
    void quPrestadorNewRecord(db::DataSet& ds);
    void quPrestadorBeforePost(db::DataSet& ds);
    void quPrestadorAfterPost(db::DataSet& ds);
    void quPrestadorBeforeDelete(db::DataSet& ds);
    void quPrestadorAfterDelete(db::DataSet& ds);
    void quPrestadorAfterScroll(db::DataSet& ds);
    // Masks of a foreign supplier (none) or of a Brazilian one, and the tax-number entry check off or on.
    void SetaMascaraFornecedorInternacional(bool internacional);

    // ---- business contacts
    void quContatoNewRecord(db::DataSet& ds);
    void quContatoBeforePost(db::DataSet& ds);
    void quContatoAfterPost(db::DataSet& ds);
    void quContatoBeforeDelete(db::DataSet& ds);
    void quContatoAfterDelete(db::DataSet& ds);

    // ---- personal contacts
    void quAniversarianteNewRecord(db::DataSet& ds);
    void quAniversarianteBeforePost(db::DataSet& ds);
    void quAniversarianteAfterPost(db::DataSet& ds);
    void quAniversarianteBeforeDelete(db::DataSet& ds);
    void quAniversarianteAfterDelete(db::DataSet& ds);
    void quAniversarianteCalcFields(db::DataSet& ds);
    void ContatoPessoalValidaCPFCadastrado();

    TdmGlobal& Dm() const { return dm_; }

private:
    friend struct RegrasParceiros;
    void Comita();
    int InsereFeriados(const QDate& de, const QDate& ate, const std::function<bool(const QDate&)>& dia);
    friend void parceiros::LigarListas(TdmParceiros& p);
    QString filtroSituacao_;
    TdmGlobal& dm_;
    bool pontoSalvamento_ = false;     // a customer's deletion is under way inside its savepoint
    QString clienteAbrir_;             // the customer that "Abrir Cliente" loads once the handler has returned
};

// The e-mail addresses of a customer's personal contacts of a sector, each followed by ";" (" " when none);
// with `vincular` the auxiliary package is asked to link one. Offered to the sibling packages.
__attribute__((visibility("default"))) QString GetEmailClienteContato(const QString& codigo, const QString& setor,
                                                                      bool vincular);

// The name of a seller type ("E" "Externo" ... "D" "Diretor"; "" for any other code), and the six names
// separated by carriage returns.
QString RetornaFOVENDEDORTIPO(const QString& tipo);
QString RetornaFOVENDEDORTIPOLista();

// Services of later subsystems (empty until they register): the cash account and contract of a new customer
// (code, name, show the accounts window); the fiscal-document check before a customer ("C") or partner ("F")
// is deleted, which may abort.
std::function<void(const QString&, const QString&, bool)>& ServicoContaCaixaCliente();
std::function<void(const QString& tipo, const QString& codigo)>& ServicoNotaFiscalParceiro();
// The credit a user grants a customer by hand (customer); the placeholder window while empty.
std::function<void(const QString& cliente)>& ServicoGeraCreditoCliente();

// The postal-code picker (postal code, street, district, city, state; true when chosen); empty until the
// postal-code search registers it.
std::function<bool(QString& cep, QString& rua, QString& bairro, QString& cidade, QString& uf)>& ServicoSelecionaCEP();

// True when a typed release code matches a partner's stored FOVENDEDORREGISTRO (kept as its hash).
// A clear code of an older database is accepted (compared in constant time).
bool VerificaCodigoLiberacao(const QString& digitado, const QString& gravado);
// The same against a partner's stored code; a clear one that matches is replaced by its hash.
bool VerificaCodigoLiberacaoPrestador(const QString& fcod, const QString& digitado);

// The module's one instance, created with the global data module (nullptr before and after it).
extern TdmParceiros* dmParceiros;

// Changes a key value in one column of one table on the main transaction (no commit); false when the table
// has no such column. A failure is reported and shown; with `abortar` the action then ends silently,
// otherwise the error reaches the caller. Offered to the sibling packages.
__attribute__((visibility("default"))) bool TrocaCodigo(const QString& tabela, const QString& coluna, const QString& atual,
                                                      const QString& novo, const QString& condicao, bool abortar);
