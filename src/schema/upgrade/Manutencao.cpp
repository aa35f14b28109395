/*
 * Creates four tables and one trigger when they are missing, clears the schema version stamp
 * behind a password, and registers these and other catalogue routines as named entries. The
 * creation routines share one path: look for the object, leave if it is there, hand the definition
 * to Esquema, then discard the catalogue so that later checks look again. The reset goes another
 * way: it compares a typed word with a setting, clears the stamp and logs the old value. The
 * entries at the end wrap the routines in lambdas of one common signature.
 */
#include "Manutencao.h"
#include "Atualizacao.h"
#include "core/uDataMod.h"
#include "core/uDataModInterno.h"
#include "core/uSessao.h"
#include "platform/db/Errors.h"
#include "schema/catalogue/custo_venda.h"
#include "schema/catalogue/documentos_referenciados.h"
#include "schema/catalogue/estoque_local.h"
#include "schema/catalogue/folha.h"
#include "schema/catalogue/itens_referenciados.h"
#include "schema/catalogue/ordens_servico.h"
#include "schema/catalogue/rateio.h"
#include "prompts/uAutorizacao.h"
#include "shared/uGlobal.h"
#include <QCryptographicHash>
#include <QString>
#include <exception>
#include <optional>

namespace schema {

// The key joins the number with NUID, so number 10 may exist once under each id. The words in
// braces are not SQL and have to be replaced before the statement reaches the server.
const TableDef ACEM14NU{"ACEM14NU", Grants::None, {
    {"NUCODIGO",    "INTEGER NOT NULL"},
    {"NUID",        "VARCHAR(1) DEFAULT 'C' NOT NULL"},
    {"NUDOCUMENTO", "INTEGER DEFAULT 0"},
    {"NUCAIXA",     "VARCHAR(3)"},
    {"NULOCAL",     "VARCHAR(2)"},
    {"NUDATA",      "{TIMESTAMP} DEFAULT {NOW}"},
}, Form::Classic, PrimaryKey{"NUCODIGO, NUID", nullptr, PrimaryKey::Inline}, Creator{"CriarTabelaNumeracaoDocumento"}};

// AISEQUENCIA numbers the lines within one AICODIGO and AIID. All three dates default to the
// current time, so a row that leaves out the delivery date holds its time of insertion there.
const TableDef AATC07AI{"AATC07AI", Grants::None, {
    {"AICODIGO",             "INTEGER NOT NULL"},
    {"AIID",                 "VARCHAR(1) DEFAULT 'C' NOT NULL"},
    {"AISEQUENCIA",          "INTEGER NOT NULL"},
    {"AOCODIGO",             "INTEGER"},
    {"ATCODIGOSOLICITA",     "INTEGER"},
    {"PRCODIGO",             "VARCHAR(11)"},
    {"AIQUANTIDADE",         "DOVALOR"},
    {"AIQUANTIDADEENTREGUE", "DOVALOR"},
    {"AIDATAEMISSAO",        "{TIMESTAMP} DEFAULT {NOW}"},
    {"AIDATAPREVISAO",       "{TIMESTAMP} DEFAULT {NOW}"},
    {"AIDATAENTREGA",        "{TIMESTAMP} DEFAULT {NOW}"},
    {"ATCODIGOENTREGA",      "INTEGER"},
    {"AISITUACAO",           "VARCHAR(1) DEFAULT 'E'"},
    {"AIOBSERVACAO",         "VARCHAR(100)"},
}, Form::Classic, PrimaryKey{"AICODIGO, AIID, AISEQUENCIA", nullptr, PrimaryKey::Inline},
   Creator{"CriarTabelaSolicitacaoPecas"}};

const TableDef AUGC30FUIV{"AUGC30FUIV", Grants::None, {
    {"FUIVCODIGO",     "INTEGER NOT NULL"},
    {"FUCODIGO",       "INTEGER NOT NULL"},
    {"IVCODIGO",       "SMALLINT NOT NULL"},
    {"FUULTIMAMEDIDA", "DOUBLE PRECISION"},
    {"FUULTIMADATA",   "{TIMESTAMP}"},
}, Form::Classic, PrimaryKey{"FUIVCODIGO, FUCODIGO, IVCODIGO", nullptr, PrimaryKey::Inline},
   Creator{"CriarTabelaItensVerificacaoRH"}};

// The constant's name differs from the table's: the routine below must check and grant on
// AGPC10OPME. OPMECODIGO is part of the key, so one item can have several rows of three measures.
const TableDef AGPC10OPME_MEDIDAS{"AGPC10OPME", Grants::None, {
    {"OPMECODIGO",  "SMALLINT NOT NULL"},
    {"OPITCODIGO",  "INTEGER NOT NULL"},
    {"OPCODIGO",    "INTEGER NOT NULL"},
    {"PRCODIGO",    "VARCHAR(11) NOT NULL"},
    {"OPMEMEDIDA1", "DOVALOR"},
    {"OPMEMEDIDA2", "DOVALOR"},
    {"OPMEMEDIDA3", "DOVALOR"},
}, Form::Classic, PrimaryKey{"OPMECODIGO, OPCODIGO, OPITCODIGO, PRCODIGO", nullptr, PrimaryKey::Inline},
   Creator{"CriarTabelaMedidasProducao"}};

// Fires on updates and not on inserts, and writes a message row when the payment note of an order
// with VENDEDOR_EMPRESA 'I' changes. The code is the highest among rows with MAID 'E' plus one: 41
// gives 42, and no rows give 1. The address comes from the customer's record at that moment.
const TriggerDef TRAVEC8501_EMAILSTATUSPEDIDO{"TRAVEC8501_EMAILSTATUSPEDIDO", "AVEC8501", nullptr, R"(CREATE TRIGGER TRAVEC8501_EMAILSTATUSPEDIDO FOR AVEC8501
ACTIVE BEFORE UPDATE POSITION 0
AS
declare variable email varchar(100);
declare variable nome varchar(100);
declare variable codigo integer;
begin
  if ((new.VEOBSERVACAOPAGAMENTO <> old.VEOBSERVACAOPAGAMENTO) and (new.VENDEDOR_EMPRESA = 'I')) then
  begin
    select EMAIL, NOME from AUGC0301 where CODIGO_CLIENTE = new.CODIGO_CLIENTE into :email, :nome;
    select coalesce(max(MACODIGO), 0) + 1 from AUGC34MA where MAID = 'E' into :codigo;
    insert into AUGC34MA (MACODIGO, MAID, MATEXTO, MAEMAIL, VECODIGO, CLCODIGO, MACLNOME)
    values (:codigo, 'E', 'Status do Pagamento', :email, new.NUMERO_PEDIDO, new.CODIGO_CLIENTE, :nome);
  end
end)"};

void CriarTabelaNumeracaoDocumento(Esquema& e)
{
    Rastro r(e, "[TfmAtualizacao.CriarTabelaNumeracaoDocumento]");
    if (e.VerificaExistenciaTabelaCampo("ACEM14NU", "")) {
        e.MostraAviso("Tabela já criada!");
        return;
    }
    e.Criar(ACEM14NU);
    // Must come before the second check, which is there to see the table just made and not the
    // earlier answer.
    e.DescartarCatalogo();
    // a failed creation is in the error log; it is not announced as made
    if (e.VerificaExistenciaTabelaCampo("ACEM14NU", ""))
        e.MostraAviso("Tabela criada!");
}

void CriarTabelaSolicitacaoPecas(Esquema& e)
{
    Rastro r(e, "[TfmAtualizacao.CriarTabelaSolicitacaoPecas]");
    if (e.VerificaExistenciaTabelaCampo("AATC07AI", "")) {
        // An existing table is noted in the trace alone; the numbering routine above shows a
        // message instead.
        r("Tabela Já Criada");
        return;
    }
    e.Criar(AATC07AI);
    e.DescartarCatalogo();
}

void CriarTabelaItensVerificacaoRH(Esquema& e)
{
    Rastro r(e, "[TfmAtualizacao.CriarTabelaItensVerificacaoRH]");
    if (e.VerificaExistenciaTabelaCampo("AUGC30FUIV", ""))
        return;
    e.Criar(AUGC30FUIV);
    e.DescartarCatalogo();
}

void CriarTabelaMedidasProducao(Esquema& e)
{
    Rastro r(e, "[TfmAtualizacao.CriarTabelaMedidasProducao]");
    if (e.VerificaExistenciaTabelaCampo("AGPC10OPME", ""))
        return;
    try {
        e.Criar(AGPC10OPME_MEDIDAS);
        e.DescartarCatalogo();
        // The grant needs the table, so its presence is confirmed first; a creation that failed
        // without throwing skips the grant.
        if (e.VerificaExistenciaTabelaCampo("AGPC10OPME", ""))
            e.DarPermissaoTabela("AGPC10OPME");
        e.DescartarCatalogo();
    } catch (const db::EAbort&) {
        // Handlers are tried in order, so the abort is caught ahead of the general handler, which
        // ends in the trace, and goes on to the caller.
        throw;
    } catch (const std::exception& ex) {
        r(QString(" EXCEPTION --> ") + ex.what());   // tried again while the table is missing
    }
}

// Creates no columns in spite of its name: the trigger is its whole work.
void CriarCamposIntegracaoEcommerce(Esquema& e)
{
    Rastro r(e, "[TfmAtualizacao.CriarCamposIntegracaoEcommerce]");
    // A user who is not the master leaves before the trigger is even looked for, and gets no
    // message.
    if (!e.UsuarioMestre() || e.ExisteTrigger("TRAVEC8501_EMAILSTATUSPEDIDO", "AVEC8501"))
        return;
    e.Criar(TRAVEC8501_EMAILSTATUSPEDIDO);
    e.CommitRetaining();
    e.DescartarCatalogo();
}

namespace {

bool MesmaPalavra(const QString& a, const QString& b)
{
    // compared in constant time, on their digests
    const QByteArray x = QCryptographicHash::hash(a.toUtf8(), QCryptographicHash::Sha256);
    // Digests of both words have 32 bytes whatever the words' lengths, so indexing y by the size
    // of x stays in range.
    const QByteArray y = QCryptographicHash::hash(b.toUtf8(), QCryptographicHash::Sha256);
    // Gathers the differing bits of all bytes: 0x41 against 0x43 leaves 0x02, and no later byte
    // can clear it. Leaving the loop at the first difference would make its time depend on the
    // words.
    unsigned char d = 0;
    for (int i = 0; i < x.size(); ++i)
        d |= static_cast<unsigned char>(x[i] ^ y[i]);
    return d == 0;
}

} // namespace

void ZerarVersaoBase(Esquema& e)
{
    Rastro r(e, "[TfmAtualizacao.ZerarVersaoBase]");
    QString digitada;
    // A dialog that is cancelled ends the routine with nothing changed or logged.
    if (!SelecionaSenha("Senha", "Digite a senha de segurança\rpara zerar a data da versão\rda base de dados.",
                        digitada))
        return;
    const QString palavra = dm::Configuracao(CHAVE_SENHA_ZERAR_VERSAO).toString();
    // An installation without the setting refuses the reset; without this test an empty entry
    // would match an empty setting.
    if (palavra.isEmpty() || !MesmaPalavra(digitada, palavra))
        return;
    // The old stamp is read before the update, which replaces it with null. If the company dataset
    // is closed, both texts stay empty and the reset still goes ahead.
    QString antigo, filial;
    if (dmGlobal && dmGlobal->quEmpresa.Active()) {
        antigo = dmGlobal->quEmpresa.FieldByName("UGDATAVERSAO").AsDateTime().toString("dd/MM/yyyy hh:mm");
        filial = dmGlobal->quEmpresa.FieldByName("CODIGO").AsString();
    }
    // the audit row only records a reset that took place
    if (!e.ExecutaSQLComita(" update ea set UGDATAVERSAO = null "))
        return;
    InsereEALOGPARAMS("UGDATAVERSAO", antigo, "null",
                      "Zerou configuração -->PC que atualizou foi \"" + Get_Nome_Computador() + "\"", filial);
}

namespace {

// The window's lines, under their list names.
const DefineDatado numeracao{"CriarTabelaNumeracaoDocumento", [](Esquema& e, bool) { CriarTabelaNumeracaoDocumento(e); }};
// The lambdas capture nothing and ignore the bool; they adapt a routine with one parameter to the
// form that DefineDatado takes.
const DefineDatado solicitacao{"CriarTabelaSolicitacaoPecas", [](Esquema& e, bool) { CriarTabelaSolicitacaoPecas(e); }};
const DefineDatado verificacaoRH{"CriarTabelaItensVerificacaoRH", [](Esquema& e, bool) { CriarTabelaItensVerificacaoRH(e); }};
const DefineDatado medidas{"CriarTabelaMedidasProducao", [](Esquema& e, bool) { CriarTabelaMedidasProducao(e); }};
const DefineDatado ecommerce{"CriarCamposIntegracaoEcommerce", [](Esquema& e, bool) { CriarCamposIntegracaoEcommerce(e); }};
const DefineDatado zerar{"ZerarVersaoBase", [](Esquema& e, bool) { ZerarVersaoBase(e); }};

// From here on the routines come from the catalogue headers and are only registered in this file.
const DefineDatado baixaReferente{"CriarSTPBaixaItemReferente", [](Esquema& e, bool) { CriarSTPBaixaItemReferente(e); }};
const DefineDatado salvaEstoqueLocal{"CriarSTPSalvaEstoqueLocal", [](Esquema& e, bool) {
    LiberacaoEstoque liberacao;
    // Cancelling gives nullopt, which the receiver can tell from an empty word that was confirmed.
    liberacao.senha = [](const QString& titulo, const QString& texto) -> std::optional<QString> {
        QString senha;
        if (!SelecionaSenha(titulo, texto, senha))
            return std::nullopt;
        return senha;
    };
    // Read when the entry runs, not when it is registered, so a setting changed meanwhile counts.
    liberacao.senhaLiberacao = dm::Configuracao(CHAVE_SENHA_LIBERACAO_ESTOQUE).toString();
    CriarSTPSalvaEstoqueLocal(e, true, liberacao);
}};
const DefineDatado atualizaPeloLocal{"CriarSTPAtualizaEstoquePeloLocal",
                                     [](Esquema& e, bool) { CriarSTPAtualizaEstoquePeloLocal(e); }};
const DefineDatado usuarioAcem14it{"CriarTriggerSalvaUsuarioAcem14it",
                                   [](Esquema& e, bool) { CriarTriggerSalvaUsuarioAcem14it(e); }};
// The system path is also read at the time of the run; at registration it might not be set yet.
const DefineDatado funcionario{"CriarTabelaFuncionario", [](Esquema& e, bool) { CriarTabelaFuncionario(e, sCaminhoSistema); }};
const DefineDatado virtualOS{"CriarTabelaVirtualOrdemServico", [](Esquema& e, bool) { CriarTabelaVirtualOrdemServico(e); }};
const DefineDatado rateio{"AtualizaTriggerRateio", [](Esquema& e, bool) { AtualizaTriggerRateio(e); }};
const DefineDatado rateioISSQN{"CriarTriggerRateioDescontoGeralISSQN",
                               [](Esquema& e, bool) { CriarTriggerRateioDescontoGeralISSQN(e); }};
const DefineDatado itensImportados{"CriarTabelaAVEC85ITRA", [](Esquema& e, bool) { CriarTabelaAVEC85ITRA(e); }};
const DefineDatado creditoDesconto{"CriarTriggerCalculoCreditoDesconto",
                                   [](Esquema& e, bool) { CriarTriggerCalculoCreditoDesconto(e); }};
const DefineDatado cmv{"CriarStoredProcedureCMV", [](Esquema& e, bool) { CriarStoredProcedureCMV(e); }};
// A separate entry from CriarSTPAtualizaEstoquePeloLocal above, with a nearly equal name but
// another routine behind it.
const DefineDatado estoquePorLocal{"InserirSTPAtualizaEstoquePeloLocal",
                                   [](Esquema& e, bool) { InserirSTPAtualizaEstoquePeloLocal(e); }};

} // namespace
} // namespace schema
